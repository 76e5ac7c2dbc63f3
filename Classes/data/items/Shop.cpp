/*
 * Loads the shop's groups and offers from XML and answers which group sells what. Each group is
 * read with its own offers, and once all are stored, the offers of attached groups are appended to
 * it. Offers are shared by reference between groups, not copied. Items are resolved by id while
 * loading, so the item table has to be loaded before the shop.
 */
#include "data/items/Shop.h"

#include "data/Vocabulary.h"
#include "data/items/Item.h"
#include "data/player/Player.h"
#include "data/text/StringResCache.h"
#include "yk/util/Utils.h"

#include <algorithm>

namespace {

// Maps the file's names to group types. The names of the tabs are also their text keys, as getText
// looks them up here in reverse.
constexpr Named<ShopGroupType> kGroupTypes[] = {
    {"real_money_2_gold", ShopGroupType::Gold},
    {"real_money_2_gold_other", ShopGroupType::GoldOther},
    {"gold_2_casino_chip", ShopGroupType::CasinoChip},
    {"gold_2_cheating_poker", ShopGroupType::CheatingPoker},
    {"gold_2_gold_hammer", ShopGroupType::GoldHammer},
    {"gold_2_book_of_war", ShopGroupType::BookOfWar},
    {"gold_2_dagger", ShopGroupType::Dagger},
    {"gold_2_shackle", ShopGroupType::Shackle},
    {"gold_2_time", ShopGroupType::Time},
    {"gold_2_random_teleport", ShopGroupType::RandomTeleport},
    {"gold_2_specified_teleport", ShopGroupType::Teleport},
    {"gold_2_effect_peace", ShopGroupType::Peace},
    {"gold_2_exp", ShopGroupType::Exp},
    {"gold_2_effect_upkeep", ShopGroupType::UpkeepBoost},
    {"gold_2_effect_resource_gather", ShopGroupType::GatherBoost},
    {"gold_2_effect_production_ore", ShopGroupType::OreBoost},
    {"gold_2_effect_production_food", ShopGroupType::FoodBoost},
    {"gold_2_effect_production_silver", ShopGroupType::SilverBoost},
    {"gold_2_effect_troop_attack", ShopGroupType::AttackBoost},
    {"gold_2_effect_troop_defence", ShopGroupType::DefenceBoost},
    {"gold_2_troop_move_time", ShopGroupType::TroopMoveTime},
    {"gold_2_troop_return", ShopGroupType::TroopReturn},
    {"gold_2_militia", ShopGroupType::Militia},
    {"gold_2_war_of_horn", ShopGroupType::WarHorn},
    {"gold_2_effect_troop_size", ShopGroupType::TroopSizeBoost},
    {"gold_2_effect_anti_scout", ShopGroupType::AntiScout},
    {"gold_2_food", ShopGroupType::Food},
    {"gold_2_ore", ShopGroupType::Ore},
    {"gold_2_silver", ShopGroupType::Silver},
    {"gold_2_energy", ShopGroupType::Energy},
    {"gold_2_auto_run_ticket", ShopGroupType::AutoRunTicket},
    {"gold_2_troop_size", ShopGroupType::TroopSize},
    {"gold_2_campaign_level_reset", ShopGroupType::CampaignLevelReset},
    {"gold_2_chest", ShopGroupType::Chest},
    {"gold_2_gear_essence", ShopGroupType::GearEssence},
    {"gold_2_stamina", ShopGroupType::Stamina},
    {"alliance", ShopGroupType::AllianceTab},
    {"build", ShopGroupType::BuildTab},
    {"chest", ShopGroupType::ChestTab},
    {"resource", ShopGroupType::ResourceTab},
    {"war", ShopGroupType::WarTab},
    {"special", ShopGroupType::SpecialTab},
    {"time", ShopGroupType::TimeTab},
    {"gem", ShopGroupType::GemTab},
};

// Empty pieces are skipped, so a blank attribute means no attachments and "gem,,war" gives two
// types, without an unknown name being logged.
std::vector<ShopGroupType> groupTypesNamed(std::string_view names) {
    std::vector<ShopGroupType> types;
    for (const std::string& name : Utils::splitString(names, ","))
        if (!name.empty()) types.push_back(ShopGroup::str2Type(name));
    return types;
}

} // namespace

bool ShopItem::init(const XmlElement& xml) {
    int itemId = -1;
    if (!xml.require("id", m_id) || !xml.require("price", m_price) || !xml.require("item_id", itemId)) return false;
    // An unknown item id does not make init fail; the offer stays without an item and has an empty
    // name.
    m_item = ItemCache::getInstance()->getItem(itemId);
    return xml.require("requirement_status", m_requirementStatus, Player::str2Status)
           && xml.require("requirement_factor", m_requirementFactor)
           && xml.require("purchase_limit_per_day", m_purchaseLimitPerDay) && xml.require("amount", m_amount);
}

Item* ShopItem::getItem() const {
    return m_item;
}

std::string ShopItem::getName() const {
    if (!m_item) return {};
    // The count is shown from 2 upwards: an amount of 1 gives the bare name, 10 gives the name
    // followed by x10.
    return m_amount < 2 ? m_item->getText() : formatText("%s x%d", m_item->getText(), m_amount);
}

bool ShopGroup::init(const XmlElement& xml) {
    if (!xml.require("type", m_type, str2Type) || !xml.require("currency", m_currency, Player::str2Status)
        || !xml.require("attached_type", m_attachedTypes, groupTypesNamed))
        return false;
    // The gold-dust row is not in the file, so it is added here, ahead of the offers that are. It
    // has an id but no item, and its price stays 0.
    if (m_type == ShopGroupType::Gold) m_items.push_back(makeRef<ShopItem>(ShopItem::kGoldDustId));
    return xml.children("shop_item", m_items, [](const XmlElement& child) {
        // An incomplete item is logged, but offered with what it has.
        Ref<ShopItem> item = makeRef<ShopItem>();
        if (!item->init(child)) failedToInit(kLabel);
        return item;
    });
}

void ShopGroup::appendItemsOf(const ShopGroup& other) {
    // Inserting a vector's own range into itself is undefined behaviour, so a group that lists
    // itself as attached is skipped.
    if (&other != this) m_items.insert(m_items.end(), other.m_items.begin(), other.m_items.end());
}

bool ShopGroup::containItem(const Item* item) const {
    // Compares by address, which works because items are looked up in the one item table. The null
    // test is essential: the gold-dust row has no item either, so a null argument would match it.
    return item && std::ranges::any_of(m_items, [&](const ShopItem* offer) { return offer->getItem() == item; });
}

std::string ShopGroup::getText() const {
    // Relies on the enum's order: types numbered below BuildTab count as having no caption.
    if (m_type < ShopGroupType::BuildTab) return {};
    return tr(m_type == ShopGroupType::TimeTab ? "accelerate" : nameOfKind(kGroupTypes, m_type));
}

ShopGroupType ShopGroup::str2Type(std::string_view name) {
    return kindNamed(kGroupTypes, name, "wrong shop group type:%s");
}

// Item ids and status codes share one number space here, so they can stand in one switch. A new
// code must differ from all the others listed, or the switch will not compile.
ShopGroupType ShopGroup::currency2Type(int code) {
    switch (code) {
    case ItemId::CasinoChip: return ShopGroupType::CasinoChip;
    case ItemId::CheatingPoker: return ShopGroupType::CheatingPoker;
    case ItemId::GoldHammer: return ShopGroupType::GoldHammer;
    case ItemId::BookOfWar: return ShopGroupType::BookOfWar;
    case ItemId::Dagger: return ShopGroupType::Dagger;
    case ItemId::Shackle: return ShopGroupType::Shackle;
    case ItemId::Teleport: return ShopGroupType::Teleport;
    case ItemId::WarHorn: return ShopGroupType::WarHorn;
    case ItemId::CampaignLevelReset: return ShopGroupType::CampaignLevelReset;
    case ItemId::AutoRunTicket: return ShopGroupType::AutoRunTicket;
    case Status::Gold: return ShopGroupType::Gold;
    case Status::Food: return ShopGroupType::Food;
    case Status::Silver: return ShopGroupType::Silver;
    case Status::Ore: return ShopGroupType::Ore;
    case Status::Militia: return ShopGroupType::Militia;
    case Status::Energy: return ShopGroupType::Energy;
    case Status::TroopSize: return ShopGroupType::TroopSize;
    case Status::GearEssence: return ShopGroupType::GearEssence;
    case Status::Stamina: return ShopGroupType::Stamina;
    default: return ShopGroupType::None;
    }
}

// Attaching waits until every group is stored, because a group may name one that comes later in
// the file.
bool Shop::read(const XmlElement& root) {
    if (!root.forEachChild("shop_group", [this](const XmlElement& child) { return readGroup(child); })) return false;
    attachGroups();
    return true;
}

bool Shop::readGroup(const XmlElement& xml) {
    const auto group = xml.toRecord<ShopGroup>();
    if (!group) return false;
    // Keeps types unique, with the last definition winning. The replacement goes to the end rather
    // than into the old place, which also changes its turn in attachGroups.
    std::erase_if(m_groups, [&](const ShopGroup* earlier) { return earlier->getType() == group->getType(); });
    m_groups.push_back(group);
    return true;
}

/// One pass: a group gets the attachments of an attached group only if that one stands earlier in the file.
void Shop::attachGroups() {
    // Suppose A attaches B, and B attaches C. If B is stored before A, B has already received C's
    // offers and passes them on to A; if A comes first, it gets B's own offers only. A type
    // without a group is skipped.
    for (ShopGroup* group : m_groups)
        for (const ShopGroupType type : group->getAttachedGroupIdArray())
            if (const ShopGroup* attached = getShopGroup(type)) group->appendItemsOf(*attached);
}

// At most one group can match, since readGroup removes earlier ones of the same type. Null if the
// file has none, as for None.
ShopGroup* Shop::getShopGroup(ShopGroupType type) const {
    return Utils::findFirst(m_groups, [&](const ShopGroup* group) { return group->getType() == type; });
}

// Looks only at whether the group lists the item, including offers it got by attachment; price,
// requirement and daily limit are not considered. An unknown item id gives false.
bool Shop::canPurchase(ShopGroupType type, int itemId) const {
    const ShopGroup* group = getShopGroup(type);
    return group && group->containItem(ItemCache::getInstance()->getItem(itemId));
}
