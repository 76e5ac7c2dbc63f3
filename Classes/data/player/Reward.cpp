/*
 * Builds rewards from two sources, XML definitions and the network buffer, and supplies the name,
 * icon and amount text of each kind. Both paths settle the kind first and then let the concrete
 * class read its own fields. Through XML a failure comes back as a false result of init; through
 * the buffer, decode returns nothing and a failed read shows only in the buffer's bad state. Names
 * and icons are not stored in the reward but fetched on each call.
 */
#include "data/player/Reward.h"

#include "data/items/Gear.h"
#include "data/items/GearCraft.h"
#include "data/items/Item.h"
#include "data/player/Player.h"
#include "engine/core/Log.h"
#include "yk/network/YkSocketBuffer.h"
#include "yk/util/Utils.h"

namespace {

// Gives an empty reward for decode to fill. Null covers both None and a number outside the enum,
// which the cast in createFromBuffer lets through.
Ref<Reward> createByType(RewardType type) {
    switch (type) {
    case RewardType::Resource: return makeRef<RewardResource>();
    case RewardType::Item: return makeRef<RewardItem>();
    case RewardType::GearCraft: return makeRef<RewardGearCraft>();
    case RewardType::Gear: return makeRef<RewardGear>();
    default: return nullptr;
    }
}

} // namespace

Ref<Reward> Reward::createFromXml(const XmlElement& xml) {
    const auto typeName = xml.attribute("type");
    if (!typeName) {
        logLine("no reward type!!");
        return nullptr;
    }
    switch (str2Type(*typeName)) {
    case RewardType::Resource: return xml.toRecord<RewardResource>();
    case RewardType::Item: return xml.toRecord<RewardItem>();
    case RewardType::GearCraft: return xml.toRecord<RewardGearCraft>();
    case RewardType::Gear: return xml.toRecord<RewardGear>();
    case RewardType::None: break;
    }
    logLine("wrong reward type!!");
    return nullptr;
}

Ref<Reward> Reward::createFromBuffer(YkSocketBuffer* buffer) {
    const int type = buffer->readInt();
    // Leaves before a number from a bad buffer can be taken for a type and logged as a wrong one.
    if (buffer->isBad()) return nullptr;

    Ref<Reward> reward = createByType(static_cast<RewardType>(type));
    if (!reward) {
        logLine("wrong reward type:%d", type);
        buffer->markBad();
        return nullptr;
    }
    reward->decode(buffer);
    // A read that failed inside decode shows only here, and the half-filled reward is then
    // dropped.
    return buffer->isBad() ? nullptr : reward;
}

std::vector<Ref<Reward>> Reward::createListFromBuffer(YkSocketBuffer* buffer) {
    std::vector<Ref<Reward>> rewards;
    buffer->readList([&] {
        // A null comes only with a bad buffer, so a caller tells a cut-off list from a complete
        // one by isBad.
        if (Ref<Reward> reward = createFromBuffer(buffer)) rewards.push_back(reward);
    });
    return rewards;
}

// The match is exact, including case. Everything else, the empty name too, gives None, which
// createFromXml turns into null.
RewardType Reward::str2Type(std::string_view name) {
    if (name == "resource") return RewardType::Resource;
    if (name == "item") return RewardType::Item;
    if (name == "gear_craft") return RewardType::GearCraft;
    if (name == "gear") return RewardType::Gear;
    return RewardType::None;
}

std::string Reward::getDisplayAmountText() const {
    return "x " + Utils::Num2String(getDisplayAmount());
}

// ---- Resource ----

bool RewardResource::init(const XmlElement& xml) {
    return xml.require("status", m_status, Player::str2Status) && xml.require("amount", m_amount);
}

void RewardResource::decode(YkSocketBuffer* buffer) {
    // The XML names the status, while the buffer carries its number. The 64-bit amount follows and
    // must be read second and at that width, or the later fields shift.
    m_status = buffer->readInt();
    m_amount = buffer->readLongLong();
    // Logging does not reject the reward: the buffer stays good, so createFromBuffer still returns
    // it.
    if (m_status == Status::Unknown) logLine("[RewardResource] wrong status:%d", m_status);
}

std::string RewardResource::getName() const {
    return Player::status2Text(m_status);
}

std::string RewardResource::getImageName() const {
    return Player::status2ImageName(m_status);
}

std::string RewardResource::getDisplayAmountText() const {
    // Codes from 800001 to 800004 go through Num2String; others show plain digits, so 1500 gold
    // (800000) reads "x 1500".
    return Status::isProduced(m_status) ? Reward::getDisplayAmountText() : "x " + std::to_string(m_amount);
}

// ---- Item ----

RewardItem::RewardItem(Item* item, int amount) : Reward(RewardType::Item), m_item(item), m_amount(amount) {}

bool RewardItem::init(const XmlElement& xml) {
    int itemId = -1;
    if (!xml.require("item_id", itemId)) return false;
    // An id without an item does not fail the record. m_item is then null, and the name and image
    // come out empty.
    m_item = ItemCache::getInstance()->getItem(itemId);
    return xml.require("amount", m_amount);
}

void RewardItem::decode(YkSocketBuffer* buffer) {
    // The item is resolved during decoding, so the item table has to be loaded by then.
    m_item = ItemCache::getInstance()->getItem(buffer->readInt());
    m_amount = buffer->readInt();
}

Item* RewardItem::getItem() const {
    return m_item;
}

void RewardItem::setItem(Item* item) {
    m_item = item;
}

std::string RewardItem::getName() const {
    return m_item ? m_item->getText() : "";
}

std::string RewardItem::getImageName() const {
    return m_item ? m_item->getBgImageFileName() : "";
}

// ---- Gear craft ----

bool RewardGearCraft::init(const XmlElement& xml) {
    return xml.require("gear_craft_id", m_gearCraftId) && xml.require("amount", m_amount);
}

void RewardGearCraft::decode(YkSocketBuffer* buffer) {
    m_gearCraftId = buffer->readInt();
    m_amount = buffer->readInt();
}

std::string RewardGearCraft::getName() const {
    // Only the id is kept, so the craft is looked up anew on each call and no pointer into the
    // table can go stale.
    const GearCraft* craft = GearCraftCache::getInstance()->getGearCraft(m_gearCraftId);
    return craft ? craft->getName() : "";
}

std::string RewardGearCraft::getImageName() const {
    const GearCraft* craft = GearCraftCache::getInstance()->getGearCraft(m_gearCraftId);
    return craft ? craft->getImageFileName() : "";
}

// ---- Gear ----

bool RewardGear::init(const XmlElement& xml) {
    return xml.require("gear_id", m_gearId) && xml.require("quality", m_quality) && xml.require("rune_id", m_runeId);
}

void RewardGear::decode(YkSocketBuffer* buffer) {
    // No amount is sent for gear; the displayed amount stays at the base class's 1.
    m_gearId = buffer->readInt();
    m_quality = buffer->readInt();
    m_runeId = buffer->readInt();
}

std::string RewardGear::getName() const {
    const Gear* gear = GearCache::getInstance()->getGear(m_gearId);
    return gear ? gear->getName() : "";
}

std::string RewardGear::getImageName() const {
    const Gear* gear = GearCache::getInstance()->getGear(m_gearId);
    return gear ? gear->getImageFileName() : "";
}
