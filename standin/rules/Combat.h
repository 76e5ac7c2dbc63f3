#pragma once
/// Fights and scouting, with their reports. The stronger side wins.

#include "standin/rules/Marches.h"

namespace standin {

/// One player's troops of one kind. A fight takes its losses out of `amount`.
struct Unit {
    Player* owner;
    int troopId;
    int* amount;
    bool away; ///< False for those in their own city.
};
using Units = std::vector<Unit>;

Units unitsOf(Marching march);
Units unitsOf(Player& owner, TroopCounts& troopsAway);
/// Everybody's troops in the stations that pass the test.
Units unitsStationed(const std::function<bool(const Station&)>& test);
Units guestsOf(const Player& host);
Units campAt(Cell cell);
Units wonderGarrison();
/// The owner's troops and traps, and the guests.
Units defendersOf(Player& city);

Amount totalOf(const Units& units);
void writeUnits(Writer& out, const Units& units);

/// How one side fared.
struct Tally {
    Player* leader = nullptr;
    Amount troops = 0;
    Amount wounded = 0;
    Amount dead = 0;
    Amount traps = 0;
    Amount trapsLost = 0;
    Amount scoreLost = 0;
    Amount exp = 0;
    Amount loyalty = 0;
    std::vector<Player*> fighters{}; ///< All who get the report.
};

struct Battle {
    Cell cell;
    Tally attacker;
    Tally defender;
    bool attackerWon = false;
    bool heroCaptured = false;
    Rewards loot{};
};

/// Settles a fight at the march's destination: losses, wounded, experience and loyalty.
Battle fight(Marching march, Player& defender, const Units& defenders);
void mailReports(const Battle& battle);

Amount scoutCost(const Player& scout, const Player& target);
bool scoutSucceeds(const Player& scout, const Player& target);
void mailScoutReport(Player& scout, Cell cell, const Player& target, const Rewards& stock, const Units& units);

/// What the troops of a march can carry.
Amount capacityOf(const Player& leader, const TroopCounts& troops);

} // namespace standin
