/// The army list, an army's troops, and calling an army home.

#include "standin/modules/Modules.h"
#include "standin/rules/Combat.h"
#include "standin/rules/Hooks.h"
#include "standin/rules/Players.h"
#include "standin/rules/Terrain.h"

#include <algorithm>

namespace standin {
namespace {

// A reference carries no id of its own, so status and cell together pick a station out. Two
// stations of one player that agree in both are matched alike.
bool isNamedBy(const Station& station, const ArmyReference& army) {
    return station.status == army.status && cellOf(station) == army.cell;
}

// Gives the first match, or null when there is none. The pointer leads into player.stations, so it
// must not be used once that list has been changed.
Station* findStation(Player& player, const ArmyReference& army) {
    const auto found =
        std::ranges::find_if(player.stations, [&](const Station& station) { return isNamedBy(station, army); });
    return found == player.stations.end() ? nullptr : &*found;
}

/// Everybody's troops at the same place.
Units unitsWith(const Station& own) {
    return unitsStationed(
        [&](const Station& other) { return other.status == own.status && cellOf(other) == cellOf(own); });
}

// The cell is left out for a station at the wonder. A reader therefore has to look at the status
// just before it to know whether a map item follows.
void writeStation(Writer& out, const Player& player, const Station& station) {
    out.i32(totalOf(station.troops)).i32(totalOf(unitsWith(station))).i32(strongholdLevel(player)).i32(station.status);
    if (station.status != ArmyStatus::AtWonder) writeMapItem(out, cellOf(station));
}

// Own marches are those that carry troops of the player, so a rally led by somebody else counts
// too. Both totals come first, whichever list is asked for. The own list then repeats its total: 2
// marches and 1 station are announced as 3, followed by the marches and then the station.
void listArmies(Call& call, Player& player, bool hostile) {
    const std::vector<Marching> own = marchesWhere([&](Marching march) { return march->troops.contains(player.id); });
    const std::vector<Marching> enemies = marchesAgainst(player);
    call.out.count(own.size() + player.stations.size()).count(enemies.size());
    if (hostile) return writeArmies(call.out, player, enemies);
    call.out.count(own.size() + player.stations.size());
    for (const Marching march : own) writeArmy(call.out, player, march);
    for (const Station& station : player.stations) writeStation(call.out, player, station);
}

/// The leader's units, then everybody else's.
void writeDetail(Writer& out, const Player& leader, const Units& units) {
    // Both passes write, so a leader without companions still yields a second, empty group and the
    // layout stays the same.
    for (const bool leaders : {true, false}) {
        Units part = units;
        std::erase_if(part, [&](const Unit& unit) { return (unit.owner == &leader) != leaders; });
        writeUnits(out, part);
    }
}

// Only a march aimed at this player can be scouted. The ore is spent before the outcome is known,
// so a failed attempt costs as much as a successful one; its reply ends after the ore status.
void scoutArmy(Call& call, Player& player, Marching march) {
    if (!march || march->targetId != player.id) return call.fail(Reason::NotFound);
    if (!spend(player, status::Ore, scoutCost(player, *march.owner))) return call.fail(Reason::NotEnough);
    const bool seen = scoutSucceeds(player, *march.owner);
    writeStatus(call.out.flag(seen), player, status::Ore);
    if (seen) writeDetail(call.out, *march.owner, unitsOf(march));
}

// Somebody else's army goes through paid scouting, while one's own costs nothing but must hold
// troops of the player. When a station and a march both fit the reference, the station is the one
// described.
void queryDetail(Call& call, Player& player, bool own, const ArmyReference& army) {
    const Marching march = findMarch(army);
    if (!own) return scoutArmy(call, player, march);
    const Station* station = findStation(player, army);
    if (!station && !(march && march->troops.contains(player.id))) return call.fail(Reason::NotFound);
    // Flag and ore status come in the same order as in scoutArmy, so both replies are read alike.
    writeStatus(call.out.flag(true), player, status::Ore);
    writeDetail(call.out, player, station ? unitsWith(*station) : unitsOf(march));
}

// The player must have troops in the rally: extracting an absent key gives an empty node, and
// reading its value is undefined. recall checks this beforehand. The slots are marked free instead
// of being removed, so the rally keeps their number, and the troops set out for home from the
// rally leader's city.
void leaveRally(Player& player, Marching rally) {
    const TroopCounts troops = rally->troops.extract(player.id).mapped();
    for (RallySlot& slot : rally->slots)
        if (slot.holder == player.id) slot.holder = kNone;
    notify(*rally.owner, Usage::AllyLeft, player.nickname);
    sendHome(player, rally.owner->city(), troops);
}

// A station is withdrawn, a place in a rally is given up, and a march of one's own is turned back.
// One's own march that has arrived but is not at its target is left as it is, and the call still
// succeeds.
void recall(Call& call, Player& player, const ArmyReference& army) {
    const Marching march = findMarch(army);
    if (const Station* station = findStation(player, army)) {
        // The host is looked up before the withdrawal, because station points into the list that
        // withdrawStations works on.
        if (Player* host = findPlayer(station->hostId)) notify(*host, Usage::AllyLeft, player.nickname);
        withdrawStations(player, [&](const Station& other) { return isNamedBy(other, army); });
    } else if (!march || !march->troops.contains(player.id)) {
        return call.fail(Reason::NotFound);
    } else if (march.owner != &player) {
        // Troops in an ally's march can leave only while it is still gathering.
        if (!march.isRallying()) return call.fail(Reason::WrongState);
        leaveRally(player, march);
    } else if (!march->arrived || march.isAtTarget()) {
        turnBack(march);
    }
    // Comes before the reply so that the number of armies is read after the badges were brought up
    // to date.
    updateArmyBadges(player);
    call.out.i32(amountOf(player, status::LairArmies));
}

} // namespace

void installArmies() {
    handle(40651, listArmies);
    handle(40652, queryDetail);
    handle(40653, recall);
    hooks().changed.add(updateArmyBadges);
}

} // namespace standin
