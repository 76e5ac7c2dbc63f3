#pragma once
/// What stands and moves on the world map.

#include "standin/state/Reward.h"

#include <map>
#include <optional>
#include <string>

namespace standin {

struct Cell {
    int row = kNone;
    int column = kNone;
    SAVED_FIELDS(row, column)

    bool operator==(const Cell&) const = default;
};
/// How marches and reports name the wonder, wherever it stands.
constexpr Cell kAtWonder;

enum class CellKind { Vacant = -1, City, Resource, Lair, Camp, Wonder };

/// A resource site or a lair.
struct Site {
    CellKind kind = CellKind::Vacant;
    int level = 1;
    int subject = kNone; ///< The resource's status code, or the lair's id.
    Amount amount = 0;   ///< What is left to gather.
    int rewardIndex = 0;
    int clears = 0;
    Millis hiddenUntil = 0;
    SAVED_FIELDS(kind, level, subject, amount, rewardIndex, clears, hiddenUntil)
};

struct Bookmark {
    std::string alias;
    Cell cell;
    SAVED_FIELDS(alias, cell)
};

/// Amounts by troop id.
using TroopCounts = std::map<int, int>;

enum class Purpose {
    Harvest,
    Lair,
    AttackCity,
    Scout = 4,
    Camp,
    Return,
    Reinforce,
    JoinRally,
    AttackWonder,
    DefendWonder,
    AttackCamp = 12,
};

struct RallySlot {
    bool unlocked = false;
    PlayerId holder = kNone;
    SAVED_FIELDS(unlocked, holder)
};

struct March {
    Purpose purpose = Purpose::Return;
    Cell destination{};
    PlayerId targetId = kNone;
    int rallyId = kNone; ///< The order of the target's rally that it goes to join.
    Cell source{};
    Millis rally = 0; ///< This and the next three are the lengths of the phases.
    Millis go = 0;
    Millis stay = 0;
    Millis back = 0;
    bool arrived = false;
    Amount load = 0;
    std::map<PlayerId, TroopCounts> troops{}; ///< A rally also holds those of allies.
    std::vector<RallySlot> slots{};
    Rewards loot{};
    std::optional<Run> run{}; ///< Through a lair.
    SAVED_FIELDS(purpose, destination, targetId, rallyId, source, rally, go, stay, back, arrived, load, troops, slots,
                 loot, run)
};

enum class ArmyStatus { Marching, Camped, InCity, AtWonder = 4 };

/// Troops that stay away from home: in a camp, in an ally's city or at the wonder.
struct Station {
    ArmyStatus status = ArmyStatus::Camped;
    Cell cell{}; ///< Of a camp.
    PlayerId hostId = kNone;
    TroopCounts troops{};
    SAVED_FIELDS(status, cell, hostId, troops)
};

struct Wonder {
    PlayerId kingId = kNone; ///< The king's alliance holds it.
    Millis heldSince = 0;
    Amount taxedRound = kNone;
    SAVED_FIELDS(kingId, heldSince, taxedRound)
};

} // namespace standin
