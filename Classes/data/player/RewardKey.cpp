/*
 * Reduces a reward to its type and id, so that two rewards of the same thing compare equal
 * whatever their amounts, and builds a reward back from such a key when an amount is known.
 */
#include "data/player/RewardKey.h"

#include "data/Arithmetic.h"
#include "data/items/Item.h"
#include "data/player/Player.h"
#include "engine/core/Text.h"
#include "yk/util/Utils.h"

std::optional<RewardKey> RewardKey::of(const Reward& reward) {
    switch (reward.getType()) {
    case RewardType::Resource:
        return RewardKey{RewardType::Resource, static_cast<const RewardResource&>(reward).getStatus()};
    case RewardType::Item:
        if (const Item* item = static_cast<const RewardItem&>(reward).getItem())
            return RewardKey{RewardType::Item, item->getId()};
        return std::nullopt;
    case RewardType::GearCraft:
        return RewardKey{RewardType::GearCraft, static_cast<const RewardGearCraft&>(reward).getGearCraftId()};
    default: return std::nullopt;
    }
}

std::vector<int> RewardKey::parseIds(RewardType type, std::string_view list) {
    std::vector<int> ids;
    // A bad piece keeps its place in the result: for items, "12,x" gives 12 and -1.
    for (const std::string& piece : Utils::splitString(list, ","))
        ids.push_back(type == RewardType::Resource ? Player::str2Status(piece) : parseNumber<int>(piece).value_or(-1));
    return ids;
}

Ref<Reward> RewardKey::createReward(int64_t amount) const {
    switch (type) {
    case RewardType::Resource: return makeRef<RewardResource>(id, amount);
    // Items and gear crafts count in int, so the amount is narrowed here, while a resource keeps
    // all 64 bits.
    case RewardType::Item: return makeRef<RewardItem>(ItemCache::getInstance()->getItem(id), saturatedInt(amount));
    case RewardType::GearCraft: return makeRef<RewardGearCraft>(id, saturatedInt(amount));
    default: return nullptr;
    }
}

std::string RewardKey::getName() const {
    // The amount plays no part in a name, so a temporary reward of 0 is enough.
    const Ref<Reward> reward = createReward(0);
    return reward ? reward->getName() : "";
}
