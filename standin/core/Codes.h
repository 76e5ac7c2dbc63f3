#pragma once
/// The numbers that client and server agree on.

#include <cstdint>
#include <string_view>

namespace standin {

using Millis = std::int64_t;
using Amount = std::int64_t;
using PlayerId = std::int64_t;
using AllianceId = std::int64_t;

constexpr int kNone = -1;
constexpr Millis kSecond = 1000;
constexpr Millis kMinute = 60 * kSecond;
constexpr Millis kHour = 60 * kMinute;
constexpr Millis kDay = 24 * kHour;

/// Why a request failed. The exact meaning depends on the message.
enum class Reason {
    Unknown = 20004,
    Outdated = 20005,
    LeaderSlot = 20006,
    NoLair = 20007,
    Taken = 20008,
    NotFound = 20009,
    WrongState = 20010,
    Limit = 20011,
    NotEnough = 20013,
    OutOfRange = 20014,
    AlreadyDone = 20019,
    Busy = 20023,
    NoRight = 20025,
    InUse = 20028,
};

enum class Push {
    ConcurrentLogin = 50003,
    Shutdown,
    Charge,
    LoginResult,
    Chat = 51000,
    Notices,
    OrderComplete,
    OrderForHelp,
    OrderHelp,
    OrderChange,
    TroopData,
    Attack,
    LairStatus,
    WonderTitle,
    NewKing,
    HeroBack,
    HeroEscaped,
    HeroCaptured,
    HeroReleased,
    HeroExecuted,
    Rename,
    EffectData,
    HeroExp,
    QuestStatus,
    EventStatus,
    PrisonerCount,
    HarvestAttack,
    RandomEventStatus,
};

/// Resources and counters. They share one number space with the items, whose ids lie below `Gold`.
namespace status {
enum Code : int {
    Gold = 800000,
    Food,
    Silver,
    Ore,
    Militia,
    Energy = 800006,
    TroopSize = 800011,
    GearEssence,
    RuneEssence = 800020,
    Prestige,
    Stamina,
    Honor,
    GoldDust,
    GlobalEventProgress,
    ShareRewards,
    Loyalty = 800100,
    Exp,
    RealMoney = 800500,
    UnreadMails,
    AllianceAffairs,
    AllianceLevel,
    PlayerLevel,
    HelpRequests,
    AllianceId,
    Armies,
    LairArmies,
};

constexpr bool isItem(int code) {
    return code < Gold;
}
/// The code of a name in the definition files, or kNone.
int fromName(std::string_view name);
} // namespace status

namespace item {
enum Id : int {
    CasinoChip = 100,
    CheatingCard = 200,
    RandomTeleport = 1000,
    Teleport = 1050,
    RallyHorn = 3000,
    LevelReset = 3700,
    AutoRunTicket = 3800,
};
} // namespace item

namespace building {
enum Id : int {
    Stronghold,
    Mine,
    DefenceCentre,
    Marketplace,
    Farm,
    Prison,
    Casino,
    Academy,
    StorageHouse,
    Barrack,
    Hospital,
    HallOfWar,
    Wonder,
};
} // namespace building

/// The number of an effect's name in the definition files, or kNone.
int effectType(std::string_view name);

} // namespace standin
