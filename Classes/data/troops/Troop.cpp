/*
 * Reads troop definitions and answers what a troop is worth to the signed-in player. One table
 * ties each type to its name in the files, its text key and its two bonus effects, and the
 * conversions between them go through it. Amounts, unlocking and bonuses are looked up at each
 * call, so they follow the player's present state.
 */
#include "data/troops/Troop.h"

#include "data/Arithmetic.h"
#include "data/player/OwnBonus.h"
#include "data/player/Player.h"
#include "data/text/StringResCache.h"
#include "data/troops/TroopData.h"
#include "engine/core/Log.h"
#include "yk/util/Utils.h"

namespace {

// The defaults double as the answer for an unknown type: no text key and unknown effects.
struct TypeInfo {
    std::string_view name;
    const char* textKey = nullptr;
    EffectType attack = EffectType::Unknown;
    EffectType defence = EffectType::Unknown;
};

/// Indexed by `TroopType`.
constexpr TypeInfo kTypes[] = {
    {"mage", "troop_type_mage", EffectType::MageAttack, EffectType::MageDefence},
    {"warrior", "troop_type_warrior", EffectType::WarriorAttack, EffectType::WarriorDefence},
    {"ranged", "troop_type_ranged", EffectType::RangedAttack, EffectType::RangedDefence},
    {"siege", "troop_type_siege", EffectType::SiegeAttack, EffectType::SiegeDefence},
    {"defence", "troop_type_defence", EffectType::TrapAttack, EffectType::TrapDefence},
};

TypeInfo infoOf(TroopType type) {
    // Unknown is -1, which becomes the largest size_t, so the one comparison below rejects it as
    // well as values past the end.
    const auto index = static_cast<size_t>(type);
    return index < std::size(kTypes) ? kTypes[index] : TypeInfo{};
}

std::vector<TroopType> parseTypes(const std::string& names) {
    std::vector<TroopType> types;
    // An empty attribute means no types, so no empty name reaches str2Type and its log.
    if (names.empty()) return types;
    for (const std::string& name : Utils::splitString(names, ",")) types.push_back(Troop::str2Type(name));
    return types;
}

} // namespace

bool Troop::init(const XmlElement& xml) {
    // The chain stops at the first value that fails, and the fields after it keep their defaults.
    return xml.require("id", m_id) && xml.require("name_res_id", m_name, StringResCache::getTextByResName)
           && xml.require("type", m_type, str2Type) && xml.require("strong_type", m_strongTypes, parseTypes)
           && xml.require("weak_type", m_weakTypes, parseTypes) && xml.require("image", m_image)
           && xml.require("animation", m_animation) && xml.require("animation_count", m_animationCount)
           && xml.require("attack", m_attack) && xml.require("defence", m_defence) && xml.require("load", m_load)
           && xml.require("health", m_health) && xml.require("speed", m_speed) && xml.require("upkeep", m_upkeep)
           && xml.require("duration", m_duration) && xml.require("heal_duration", m_healDuration)
           && xml.require("initial_unlock", m_initialUnlock) && xml.require("tier", m_tier)
           && xml.require("score", m_score) && xml.require("stronghold_level", m_strongholdLevel)
           && xml.children("cost", m_costs, Cost::createFromXml);
}

int64_t Troop::getPower() const {
    // Widening comes before the product: 50000 attack times 50000 health is 2500000000, too much
    // for a 32-bit int. The added 100 keeps a troop with zero defence from having no power.
    return scaled(int64_t{m_attack} * m_health, int64_t{m_defence} + 100, 1000);
}

bool Troop::isUnlocked() const {
    const Player* player = Player::getInstance();
    // A troop unlocked from the start needs no player; any other needs a player whose research
    // unlocks this very id.
    return m_initialUnlock == 1 || (player && player->isEffectExistInResearch(EffectType::TroopUnlock, m_id));
}

int Troop::getAmount() const {
    const Player* player = Player::getInstance();
    // Without a player, or without a record for this id, the amount is zero.
    const TroopData* held = player ? player->getTroopData(m_id) : nullptr;
    return held ? held->getAmount() : 0;
}

int64_t Troop::getFinalAttackParam() const {
    // The bonus of the type and the one for all troops are added, not compounded: 100 and 50 give
    // 150 per mille.
    return ownBonus(type2AttackEffectType(m_type)) + ownBonus(EffectType::TroopAttack);
}

int64_t Troop::getFinalDefenceParam() const {
    return ownBonus(type2DefenceEffectType(m_type)) + ownBonus(EffectType::TroopDefence);
}

int64_t Troop::getFinalHealthParam() const {
    return ownBonus(EffectType::TroopHealth);
}

int64_t Troop::getFinalSpeedParam() const {
    return ownBonus(EffectType::TroopSpeed);
}

int64_t Troop::getFinalLoadParam() const {
    return ownBonus(EffectType::TroopLoad);
}

TroopType Troop::str2Type(std::string_view name) {
    const auto found = std::ranges::find(kTypes, name, &TypeInfo::name);
    // The position in the table is the enum value, so the rows must keep the order of TroopType:
    // "siege" is found at index 3, which is Siege.
    if (found != std::end(kTypes)) return static_cast<TroopType>(found - kTypes);
    // A string_view need not end in a null character, so it is copied before "%s" reads it.
    logLine("wrong troop type : %s", std::string(name).c_str());
    return TroopType::Unknown;
}

EffectType Troop::type2AttackEffectType(TroopType type) {
    return infoOf(type).attack;
}

EffectType Troop::type2DefenceEffectType(TroopType type) {
    return infoOf(type).defence;
}

std::string Troop::type2Text(TroopType type) {
    const char* key = infoOf(type).textKey;
    // An unknown type has no key and gives an empty text without a lookup.
    return key ? tr(key) : "";
}

std::string Troop::troopTypeArray2Text(const std::vector<TroopType>& types) {
    // Returning here also ensures that there is a trailing comma to remove below.
    if (types.empty()) return tr("none");
    std::string text;
    for (const TroopType type : types) text += type2Text(type) + ",";
    text.pop_back();
    return text;
}
