#pragma once
/// The kinds of bonus in the game, a bonus as a definition grants it, and a timed bonus as the server sends it.

#include "engine/core/Object.h"

#include <cstdint>
#include <string>
#include <string_view>

class XmlElement;
class YkSocketBuffer;

/// Bonuses, reductions and chances are per mille; counts and capacities are absolute.
enum class EffectType : int {
    Unknown = -1,
    TroopSize = 0,
    WorkerMax,
    BarrackWorkerMax,
    MilitiaCapacity,
    MinerMax,
    OreCapacity,
    FarmerMax,
    FoodCapacity,
    MerchantMax,
    SilverCapacity,
    TrapCapacity = 10,
    OreProtection,
    FoodProtection,
    OffensiveRallySize,
    DefensiveRallySize,
    WoundedMax,
    ExecutionDurationReduction,
    ResearchDurationReduction,
    MageAttack,
    RangedAttack,
    WarriorAttack = 20,
    TroopAttack,
    SiegeAttack,
    TrapAttack,
    TroopHealth,
    TroopDefence,
    AntiScout,
    TroopSpeed,
    TroopSizeRatio,
    SilverProduction,
    FoodProduction = 30,
    OreProduction,
    GatherSpeed,
    FoodUpkeep,
    AntiAttack,
    MilitiaProduction,
    TroopLoad,
    BuildTime,
    TrapBuildTime,
    MageDefence,
    RangedDefence = 40,
    WarriorDefence,
    SiegeDefence,
    TrapDefence,
    ScoutChance,
    TroopSizeUpgradeChance,
    TroopUnlock, ///< The param is a troop id.
    PrisonerCount,
    TroopMarchCount,
    FreeSpeedUpTime, ///< The param is in milliseconds.
    HeroExpBonus = 50,
    CasinoChipProduction,
    VipCasinoAvailable,
    ItemDurationBonus,
    GemShopRelationBase,
    GemShopPriceBonus,
    AllianceLoyaltyCapacityBonus,
    CreateAllianceForFree,
    StaminaMax,
    StaminaRecoverSpeed,
    LairLevelUnlock = 60,
};

/// One bonus granted by a building level, a research level, a VIP level, a title and the like.
class Effect final : public Object {
public:
    static constexpr const char* kLabel = "Effect";

    Effect() = default;
    Effect(EffectType type, int param) : m_type(type), m_param(param) {}

    bool init(const XmlElement& xml);

    EffectType getType() const { return m_type; }
    int getParam() const { return m_param; }
    int getSubParam() const { return m_subParam; }

    std::string getTitle() const { return type2Title(m_type); }
    std::string getTitleRight() const { return type2TitleRight(m_type, m_param); }
    /// "title:value" with the value of `current`, or with the type's zero value when `current` is null.
    std::string getTitleLeft(const Effect* current) const;

    /// Logs an unknown name and answers `EffectType::Unknown`.
    static EffectType str2Type(std::string_view name);
    static std::string type2Title(EffectType type);
    /// The value as screens show it: "+12.5%", "1.2K", a troop's name.
    static std::string type2TitleRight(EffectType type, int param);
    /// A per-mille reduction as a change: "-15.0%", and "+15.0%" for a negative one.
    static std::string reductionText(int64_t perMille);
    /// Whether a starving army loses this bonus.
    static bool isCombatType(EffectType type);

private:
    EffectType m_type = EffectType::Unknown;
    int m_param = 0;
    int m_subParam = 0;
};

/// A bonus that runs out, usually from a used item.
class EffectData final : public Object {
public:
    void decode(YkSocketBuffer* buffer);

    EffectType getType() const { return m_type; }
    int getParam() const { return m_param; }
    int getSubParam() const { return m_subParam; }
    int64_t getEndTime() const { return m_endTime; }
    /// Never negative.
    int64_t getTimeRemain() const;

private:
    EffectType m_type = EffectType::Unknown;
    int m_param = 0;
    int m_subParam = 0;
    int64_t m_endTime = 0;
};
