/*
 * Turns bonus types into names, texts and flags through one table, `kTypes`, in which a row's
 * position is the numeric value of its `EffectType`. `str2Type` searches it by name when a
 * definition is read from XML, and lookups by type go through `infoOf`. The `Shown` of a row picks
 * the format of the value; `Own` rows are passed on to `ownValueText`, where some texts also
 * depend on the signed-in player or on `GameData`. `EffectData` takes its type as a plain number
 * from the buffer instead of a name.
 */
#include "data/player/Effect.h"

#include "data/Arithmetic.h"
#include "data/GameData.h"
#include "data/player/Player.h"
#include "data/text/StringResCache.h"
#include "data/troops/TroopCache.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "yk/network/YkSocketBuffer.h"
#include "yk/util/Utils.h"

namespace {

/// How a type's value is shown. `Own` types each have a rule of their own.
enum class Shown { Nothing, Count, Reduction, Bonus, Own };

// One row of the table. `isCombat` defaults to false, so only the rows that end in `kCombat` carry
// the flag.
struct TypeInfo {
    std::string_view name;
    Shown shown;
    bool isCombat = false;
};

constexpr bool kCombat = true;

/// Indexed by `EffectType`.
constexpr TypeInfo kTypes[] = {
    {"troop_size", Shown::Own},
    {"worker_max", Shown::Count},
    {"barrack_worker_max", Shown::Count},
    {"militia_capacity", Shown::Count},
    {"miner_max", Shown::Count},
    {"ore_capacity", Shown::Count},
    {"farmer_max", Shown::Count},
    {"food_capacity", Shown::Count},
    {"merchant_max", Shown::Count},
    {"silver_capacity", Shown::Count},
    {"trap_capacity", Shown::Count},
    {"ore_protection", Shown::Count},
    {"food_protection", Shown::Count},
    {"offensive_rally_size", Shown::Count},
    {"defensive_rally_size", Shown::Count},
    {"wounded_max", Shown::Count},
    {"execution_duration_reduction", Shown::Reduction},
    {"research_duration_reduction", Shown::Reduction},
    {"mage_attack", Shown::Bonus, kCombat},
    {"ranged_attack", Shown::Bonus, kCombat},
    {"warrior_attack", Shown::Bonus, kCombat},
    {"troop_attack", Shown::Bonus, kCombat},
    {"siege_attack", Shown::Bonus, kCombat},
    {"trap_attack", Shown::Bonus, kCombat},
    {"troop_health", Shown::Bonus, kCombat},
    {"troop_defence", Shown::Bonus, kCombat},
    {"anti_scout", Shown::Nothing},
    {"troop_speed", Shown::Bonus, kCombat},
    {"troop_size_ratio", Shown::Bonus},
    {"silver_production", Shown::Bonus},
    {"food_production", Shown::Bonus},
    {"ore_production", Shown::Bonus},
    {"gather_speed", Shown::Bonus},
    {"food_upkeep", Shown::Reduction},
    {"anti_attack", Shown::Nothing},
    {"militia_production", Shown::Bonus},
    {"troop_load", Shown::Bonus, kCombat},
    {"build_time", Shown::Reduction},
    {"trap_build_time", Shown::Reduction},
    {"mage_defence", Shown::Bonus, kCombat},
    {"ranged_defence", Shown::Bonus, kCombat},
    {"warrior_defence", Shown::Bonus, kCombat},
    {"siege_defence", Shown::Bonus, kCombat},
    {"trap_defence", Shown::Bonus, kCombat},
    {"scout_chance", Shown::Nothing},
    {"troop_size_upgrade_chance", Shown::Own},
    {"troop_unlock", Shown::Own},
    {"prisoner_count", Shown::Count},
    {"troop_march_count", Shown::Count},
    {"free_speed_up_time", Shown::Own},
    {"hero_exp_bonus", Shown::Bonus},
    {"casino_chip_production", Shown::Bonus},
    {"vip_casino_available", Shown::Own},
    {"item_duration_bonus", Shown::Bonus},
    {"gem_shop_relation_base", Shown::Own},
    {"gem_shop_price_bonus", Shown::Reduction},
    {"alliance_loyalty_capacity_bonus", Shown::Bonus},
    {"create_alliance_for_free", Shown::Nothing},
    {"stamina_max", Shown::Own},
    {"stamina_recover_speed", Shown::Reduction},
    {"lair_level_unlock", Shown::Count},
};
// Stops the build when a type is added without a row or a row without a type: the last type is 60,
// so there must be 61 rows. It checks only the count. Two swapped rows still compile, and each
// type would then get the other's name, format and flag.
static_assert(std::size(kTypes) == static_cast<size_t>(EffectType::LairLevelUnlock) + 1);

// A negative type such as `Unknown` (-1) becomes a huge `size_t`, so the one comparison turns away
// values on both sides of the table. The row returned for them has an empty name and shows
// nothing, which matters because `EffectData::decode` casts whatever number it reads.
TypeInfo infoOf(EffectType type) {
    const auto index = static_cast<size_t>(type);
    return index < std::size(kTypes) ? kTypes[index] : TypeInfo{"", Shown::Nothing};
}

// Whole minutes, cut toward zero: 90 seconds read as 1 minute, and anything shorter than a minute
// as 0.
std::string minutesText(int64_t millis) {
    return std::to_string(millis / kMillisPerMinute) + " " + tr("minute");
}

// Adds no plus sign; callers that want one put it in front.
std::string percentText(int64_t perMille) {
    return Utils::Num2String(perMille, YkNumberToStringMode::DecimalPercent);
}

std::string ownValueText(EffectType type, int64_t param) {
    const Player* player = Player::getInstance();
    switch (type) {
    case EffectType::TroopSize: {
        // The player's own troop size is part of the text: with a size of 500 and a param of 200
        // it is made from 700. Without a signed-in player it is made from the param alone.
        const int64_t size = (player ? player->getTroopSize() : 0) + param;
        return (size > 0 ? "+" : "") + Utils::Num2String(size);
    }
    // The param stands in for the buildings' sum, so the text is the final chance the player would
    // have with it, not the param itself.
    case EffectType::TroopSizeUpgradeChance:
        return percentText(player ? player->getFinalTroopSizeUpgradeChance(param) : 0);
    case EffectType::TroopUnlock: {
        // An id that yields no troop leaves the text empty.
        const Troop* troop = TroopCache::getInstance()->getTroop(static_cast<int>(param));
        return troop ? troop->getName() : "";
    }
    case EffectType::FreeSpeedUpTime: return minutesText(param);
    case EffectType::VipCasinoAvailable: return tr("vip_casino_unlock");
    case EffectType::GemShopRelationBase: return std::to_string(param);
    case EffectType::StaminaMax: return std::to_string(GameData::getInstance()->getStaminaMax() + param);
    default: return "";
    }
}

/// What a player has of this type before the first level that grants it.
std::string zeroText(EffectType type) {
    // `Own` types are dealt with first, because the second switch gives them an empty text. That
    // is what `TroopUnlock` and `VipCasinoAvailable` end up with.
    switch (type) {
    case EffectType::TroopSize: return "+0";
    case EffectType::TroopSizeUpgradeChance: return "0.0%";
    case EffectType::FreeSpeedUpTime: return minutesText(GameData::getInstance()->getPendingOrderFreeSpeedUpDuration());
    case EffectType::GemShopRelationBase:
    // A param of 0 leaves the base alone: the stamina maximum of `GameData`, and a plain 0 for the
    // relation.
    case EffectType::StaminaMax: return ownValueText(type, 0);
    default: break;
    }
    switch (infoOf(type).shown) {
    case Shown::Count: return "0";
    case Shown::Reduction: return "0%";
    case Shown::Bonus: return "+0%";
    default: return "";
    }
}

} // namespace

// A negative value is negated before it is formatted, so exactly one sign stands in front: -150
// becomes a plus and the text of 150.
std::string Effect::reductionText(int64_t perMille) {
    return perMille < 0 ? "+" + percentText(-perMille) : "-" + percentText(perMille);
}

// The chain stops at the first attribute that fails, so after a false result the object may be
// half filled.
bool Effect::init(const XmlElement& xml) {
    return xml.require("type", m_type, str2Type) && xml.require("param", m_param)
           && xml.require("sub_param", m_subParam);
}

// The position of the found row is cast back to the type, which holds only while the table keeps
// the order of the enum.
EffectType Effect::str2Type(std::string_view name) {
    const auto found = std::ranges::find(kTypes, name, &TypeInfo::name);
    if (found != std::end(kTypes)) return static_cast<EffectType>(found - kTypes);
    // Copied into a string because a `string_view` need not end in the null character that `%s`
    // relies on.
    logLine("wrong effect type: %s", std::string(name).c_str());
    return EffectType::Unknown;
}

bool Effect::isCombatType(EffectType type) {
    return infoOf(type).isCombat;
}

// The name in the definition files is also the key of the translated title, so changing one in the
// table affects both.
std::string Effect::type2Title(EffectType type) {
    const std::string_view name = infoOf(type).name;
    return name.empty() ? "" : tr(name);
}

std::string Effect::type2TitleRight(EffectType type, int param) {
    switch (infoOf(type).shown) {
    case Shown::Count: return Utils::Num2String(param);
    case Shown::Reduction: return reductionText(param);
    case Shown::Bonus: return (param > 0 ? "+" : "") + percentText(param);
    case Shown::Own: return ownValueText(type, param);
    default: return "";
    }
}

// The type of `current` is not compared with this one. The caller must pass a bonus of the same
// type, or the title and the value will not belong together.
std::string Effect::getTitleLeft(const Effect* current) const {
    // These two are either granted or not, so the title stands alone, without a colon and a value.
    const bool isSwitch = m_type == EffectType::VipCasinoAvailable || m_type == EffectType::CreateAllianceForFree;
    if (isSwitch) return getTitle();
    return getTitle() + ":" + (current ? current->getTitleRight() : zeroText(m_type));
}

// Reads the fields in the order they are sent and does not ask whether the buffer went bad. The
// caller has to, before it uses the record.
void EffectData::decode(YkSocketBuffer* buffer) {
    m_type = static_cast<EffectType>(buffer->readInt());
    m_param = buffer->readInt();
    m_subParam = buffer->readInt();
    // The end is stored rather than a countdown, so `getTimeRemain` can work out the rest at any
    // later moment.
    m_endTime = timeAfter(buffer->readLongLong());
}

int64_t EffectData::getTimeRemain() const {
    return timeUntil(m_endTime);
}
