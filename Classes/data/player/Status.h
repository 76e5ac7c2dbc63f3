#pragma once
/// Status codes: the numbers that name the player's resources, counters and the lines of the detail screens.

/// Plain integers rather than an `enum class`, because item ids share the number space: wherever a status code is
/// expected, a number below `Status::Gold` names an item.
namespace Status {

enum : int {
    Unknown = -1,

    Gold = 800000,
    Food = 800001,
    Silver = 800002,
    Ore = 800003,
    Militia = 800004,
    Energy = 800006,
    TroopSize = 800011,
    GearEssence = 800012,
    RuneEssence = 800020,
    Prestige = 800021,
    Stamina = 800022,
    Honor = 800023,
    GoldDust = 800024,
    GlobalEventProgress = 800025,
    ShareRewardClaim = 800026,
    AllianceLoyalty = 800100,
    Exp = 800101,
    RealMoney = 800500,
    UnreadMailCount = 800501,
    AllianceAffairCount = 800502,
    AllianceLevel = 800503,
    PlayerLevel = 800504,
    AllianceHelpCount = 800505,
    AllianceId = 800506,
    ArmyCount = 800507,
    LairArmyCount = 800508,

    // The rest are lines of the detail screens, in the order shown. They never travel in a message.
    FoodIncome = 801001,
    FoodWorkerProduction,
    FoodCapacity,
    FoodUpkeep,
    FoodVipBonus,
    FoodHeroBonus,
    FoodOwned,
    FoodItemBonus,
    FoodResearchBonus,
    FoodTitleBonus,
    FoodPrestigeBonus,

    SilverIncome = 801101,
    SilverWorkerProduction,
    SilverCapacity,
    SilverVipBonus,
    SilverHeroBonus,
    SilverOwned,
    SilverItemBonus,
    SilverResearchBonus,
    SilverTitleBonus,

    OreIncome = 801201,
    OreWorkerProduction,
    OreCapacity,
    OreVipBonus,
    OreHeroBonus,
    OreOwned,
    OreItemBonus,
    OreResearchBonus,
    OreTitleBonus,

    MilitiaIncome = 801301,
    MilitiaWorkerProduction,
    MilitiaCapacity,
    MilitiaVipBonus,
    MilitiaHeroBonus,
    MilitiaOwned,
    MilitiaItemBonus,
    MilitiaResearchBonus,
    MilitiaTitleBonus,
    MilitiaPrestigeBonus,

    TotalTroop = 801401,
    FinalTroopSize,
    TotalTroopLoad,
    TotalTrap,
    TrapCapacity,
    StationedTroop,
    Wounded,
    TotalDispatch,
    TroopMarchCount,

    MageAttack = 801501,
    RangedAttack,
    WarriorAttack,
    TroopAttack,
    SiegeAttack,
    TrapAttack,
    MageDefence,
    RangedDefence,
    WarriorDefence,
    SiegeDefence,
    TrapDefence,
    TroopHealth,
    TroopDefence,
    TroopSpeed,
    TroopLoad,
    GatherSpeed,
    BuildTime,
    ResearchTime,
};

constexpr bool isItemId(int code) {
    return code < Gold;
}

/// Food, silver, ore and militia: the stocks that workers produce.
constexpr bool isProduced(int code) {
    return code >= Food && code <= Militia;
}

} // namespace Status
