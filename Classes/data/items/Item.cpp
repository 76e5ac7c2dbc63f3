/*
 * Reads item definitions from XML and composes the texts shown for them. Names in the file become
 * enum values through two tables, and text keys are resolved while loading, so the string table
 * has to be loaded first. Descriptions that contain a number are kept as format strings and filled
 * in at each request.
 */
#include "data/items/Item.h"

#include "data/Arithmetic.h"
#include "data/Vocabulary.h"
#include "data/player/Player.h"
#include "data/text/StringResCache.h"

namespace {

constexpr Named<ItemType> kTypes[] = {
    {"gold", ItemType::Gold},
    {"currency", ItemType::Currency},
    {"time", ItemType::Time},
    {"random_teleport", ItemType::RandomTeleport},
    {"effect", ItemType::Effect},
    {"reward", ItemType::Reward},
    {"exp", ItemType::Exp},
    {"troop_move_time", ItemType::TroopMoveTime},
    {"troop_return", ItemType::TroopReturn},
    {"random_gear_craft", ItemType::RandomGearCraft},
    {"troop_size", ItemType::TroopSize},
    {"gem", ItemType::Gem},
    {"random_gem", ItemType::RandomGem},
    {"gold_card", ItemType::GoldCard},
    {"treasure_map", ItemType::TreasureMap},
    {"alliance_gift", ItemType::AllianceGift},
};

// These names serve twice: they are matched against the file and, in category2Text, used as text
// keys. Renaming one therefore affects both.
constexpr Named<ItemCategory> kCategories[] = {
    {"none", ItemCategory::None},   {"war", ItemCategory::War},     {"resource", ItemCategory::Resource},
    {"build", ItemCategory::Build}, {"time", ItemCategory::Time},   {"special", ItemCategory::Special},
    {"gem", ItemCategory::Gem},     {"chest", ItemCategory::Chest},
};

ItemType typeNamed(std::string_view name) {
    return kindNamed(kTypes, name, "wrong item type:%s");
}

ItemCategory categoryNamed(std::string_view name) {
    return kindNamed(kCategories, name, "wrong item category:%s");
}

// The obtain text must be present in the file but may be blank; a blank key skips the lookup and
// yields an empty text, which getFullDescription tests for.
std::string textUnlessBlank(std::string_view key) {
    return key.empty() ? "" : StringResCache::getTextByResName(key);
}

} // namespace

// The order matters: the type has to be known before readParam, which chooses by it how to parse
// the param.
bool Item::init(const XmlElement& xml) {
    return xml.require("id", m_id) && xml.require("bg_image", m_bgImageFileName)
           && xml.require("tag_image", m_tagImageFileName)
           && xml.require("name_res_id", m_name, StringResCache::getTextByResName)
           && xml.require("description_res_id", m_description, StringResCache::getTextByResName)
           && xml.require("obtain_text_res_id", m_obtainText, textUnlessBlank)
           && xml.optional("brief_res_id", m_brief, StringResCache::getTextByResName)
           && xml.require("type", m_type, typeNamed) && xml.require("category", m_category, categoryNamed)
           && readParam(xml) && xml.require("sub_param", m_subParam) && xml.require("duration", m_duration);
}

bool Item::readParam(const XmlElement& xml) {
    if (m_type != ItemType::Effect && m_type != ItemType::Gem) return xml.require("param", m_param);
    // For these two types the file gives an effect's name instead of a number. Its enum value is
    // stored, which lets GearData compare a gem's param with an effect type.
    return xml.require("param", m_param,
                       [](std::string_view name) { return static_cast<int>(Effect::str2Type(name)); });
}

// A gem's text takes its own bonus, so a sub-param of 50 per mille appears as 5 percent. A troop
// size item takes the player's present chance, so its text can change between calls; without a
// player it shows 0.
std::string Item::getDescription() const {
    if (m_type == ItemType::Gem) return formatText(m_description, toPercent(m_subParam));
    if (m_type != ItemType::TroopSize) return m_description;
    const Player* player = Player::getInstance();
    return formatText(m_description, toPercent(player ? player->getFinalTroopSizeUpgradeChance() : 0));
}

std::string Item::getBrief() const {
    // Tests whether the file gave a brief at all, not whether its text is empty.
    return m_brief ? *m_brief : getDescription();
}

std::string Item::getFullDescription() const {
    if (m_obtainText.empty()) return getDescription();
    return formatText("%s\n%s:\n%s", getDescription(), tr("obtain_method"), m_obtainText);
}

std::string Item::category2Text(ItemCategory category) {
    // Rejects None as well as numbers outside the enum, so the name lookup below sees listed
    // categories only.
    if (category < ItemCategory::War || category > ItemCategory::Chest) return {};
    // Time is the one category whose caption differs from its name in the file; War, for example,
    // uses the key "war".
    return tr(category == ItemCategory::Time ? "accelerate" : nameOfKind(kCategories, category));
}

bool ItemCache::read(const XmlElement& root) {
    return root.require("gem_merge_cost", m_gemMergeCost) && root.require("gem_level_max", m_gemLevelMax)
           && RecordTable::read(root);
}
