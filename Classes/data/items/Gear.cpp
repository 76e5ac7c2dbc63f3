/*
 * Loads gear definitions along with the rules all gear shares: gem slots, unlock levels, rune and
 * essence costs, and enhancement chances. GearCache::read fills the rules first and the gear
 * records last, and stops at the first value it cannot read. The tier count comes from
 * GearCraftCache, not from the gear file. Lookups by tier count from 1, while those by slot and by
 * gear type count from 0.
 */
#include "data/items/Gear.h"

#include "data/Vocabulary.h"
#include "data/items/GearCraft.h"
#include "data/text/StringResCache.h"
#include "yk/util/Utils.h"

#include <algorithm>

namespace {

/// Every piece is built with `gem_max` slots, so a mistyped number must not fill the memory.
constexpr int kGemSlotLimit = 100;

// Read in both directions: str2Text finds the type for a name, type2Text the name for a type.
constexpr Named<GearType> kTypes[] = {
    {"weapon", GearType::Weapon}, {"armor", GearType::Armor},       {"helmet", GearType::Helmet},
    {"boot", GearType::Boot},     {"necklace", GearType::Necklace}, {"ring", GearType::Ring},
};

} // namespace

bool GearEffect::init(const XmlElement& xml) {
    return xml.require("effect_type", m_effectType, Effect::str2Type) && xml.require("param_min", m_paramMin)
           && xml.require("param_max", m_paramMax);
}

bool Gear::init(const XmlElement& xml) {
    return xml.require("id", m_id) && xml.require("name_res_id", m_name, StringResCache::getTextByResName)
           && xml.require("image", m_imageFileName) && xml.require("type", m_type, str2Text)
           && xml.require("level", m_level) && xml.require("evolve_gear_id", m_evolveGearId)
           && xml.children("gear_effect", m_effects);
}

int Gear::getChangeRuneCost() const {
    return GearCache::getInstance()->getChangeRuneCosts(getTier());
}

// Yields the enum value for a name, although it is called str2Text.
GearType Gear::str2Text(std::string_view name) {
    return kindNamed(kTypes, name, "wrong gear type:%s");
}

std::string Gear::type2Text(GearType type) {
    return nameOfKind(kTypes, type);
}

void GearCache::unload() {
    RecordTable::unload();
    // The chance lists are appended to on reading, so without this reset a second load would put
    // its tiers behind the old ones and lookups would still find the old.
    m_rules = {};
}

bool GearCache::read(const XmlElement& root) {
    // Must come before readEnhanceChances, which loops up to this tier.
    m_rules.tierMax = GearCraftCache::getInstance()->getTierMax();
    if (!root.require("gem_max", m_rules.gemMax)) return false;
    // A gem_max of 500 becomes 100, and -3 becomes 0.
    m_rules.gemMax = std::clamp(m_rules.gemMax, 0, kGemSlotLimit);
    return root.require("gem_slot_unlock_level", m_rules.gemSlotUnlockLevels)
           && root.require("quality_max", m_rules.qualityMax) && root.require("unlock_level", m_rules.unlockLevels)
           && root.require("change_rune_costs", m_rules.changeRuneCosts)
           && root.require("evolve_essence_costs", m_rules.evolveEssenceCosts) && readEnhanceChances(root)
           && RecordTable::read(root);
}

bool GearCache::readEnhanceChances(const XmlElement& root) {
    // Tiers are read in rising order without gaps, because position is what identifies them later:
    // the list of tier 2 is the second entry.
    for (int tier = 1; tier <= m_rules.tierMax; ++tier) {
        const std::string success = strFormat("enhance_success_base_chance_tier_%d", tier);
        const std::string failedBonus = strFormat("enhance_failed_bonus_chance_tier_%d", tier);
        // The new entry is filled in place through the reference that emplace_back returns.
        if (!root.require(success.c_str(), m_rules.successChances.emplace_back())
            || !root.require(failedBonus.c_str(), m_rules.failedBonusChances.emplace_back()))
            return false;
    }
    return true;
}

int GearCache::getGemSlotUnlockLevel(int slot) const {
    return Utils::elementOrZero(m_rules.gemSlotUnlockLevels, slot);
}

int GearCache::getUnlockLevel(GearType type) const {
    // The enum's number is the index, so unlock_level must list its values in the order of
    // GearType.
    return Utils::elementOrZero(m_rules.unlockLevels, static_cast<int>(type));
}

int GearCache::getChangeRuneCosts(int tier) const {
    return Utils::entryNumbered(m_rules.changeRuneCosts, tier);
}

int GearCache::getEvolveEssenceCosts(int tier) const {
    return Utils::entryNumbered(m_rules.evolveEssenceCosts, tier);
}

int GearCache::getEnhanceSuccessBaseChanceByTier(int materialTier, int enhancedTier) const {
    // The inner lookup picks the material tier's list and the outer one the enhanced tier in it:
    // for tiers 2 and 3, the third number of the second list.
    return Utils::entryNumbered(Utils::entryNumbered(m_rules.successChances, materialTier), enhancedTier);
}

int GearCache::getEnhanceFailedBonusChanceByTier(int materialTier, int enhancedTier) const {
    return Utils::entryNumbered(Utils::entryNumbered(m_rules.failedBonusChances, materialTier), enhancedTier);
}
