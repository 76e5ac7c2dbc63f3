/*
 * Gathers troops from cities, stations and marches into lists of units, settles fights between two
 * such lists, and prices, rolls and reports scouting. A unit points at the live count in its
 * owner's data, so a fight changes the players directly, and a list must not outlive the counts it
 * points to. fight() measures both strengths, lets both sides suffer and then rewards both
 * leaders. It leaves the loot empty and the hero free, so a caller that wants either in the
 * reports has to set them before calling mailReports().
 */
#include "standin/rules/Combat.h"

#include "standin/core/Clock.h"
#include "standin/rules/Membership.h"
#include "standin/rules/Players.h"
#include "standin/rules/Terrain.h"

#include <algorithm>

namespace standin {
namespace {

// Shares of a side that fall, per mille.
constexpr Amount kWinnersLossAtMost = 200;
constexpr Amount kLosersLoss = 500;
constexpr Amount kRoutRatio = 4; ///< Against so much more strength, all fall.
constexpr Amount kExpPerLoyalty = 10;

// Adds up the troops by kind across their owners. Only the leader is passed on with the sums, so
// helpers and guests fight under the leader's name and not with bonuses of their own.
Amount strengthOf(const Player& leader, const Units& units) {
    TroopCounts troops;
    for (const Unit& unit : units) troops[unit.troopId] += *unit.amount;
    return strengthOf(leader, troops);
}

// The beds still free. suffer() asks again for each unit, after the wounded of the previous one
// were entered, so several units of one owner share the same beds. A hospital over its limit
// counts as full.
Amount roomInHospital(const Player& player) {
    Amount room = effect(player, "wounded_max");
    for (const auto& [id, troop] : player.troops) room -= troop.wounded;
    return std::max<Amount>(0, room);
}

/// Half of the fallen are only wounded, as far as their hospital has beds.
Tally suffer(Player& leader, const Units& units, Amount own, Amount enemy) {
    // The stronger side loses less the clearer its lead: 1000 against 500 gives 200 * 500 / 1000 =
    // 100 per mille. The other side loses 500 per mille, or everything from four times the
    // strength on, as with 300 against 1200. Two equal sides both take the loser's share. The
    // division is reached only when own exceeds enemy, so it does not meet a zero.
    const Amount share = own > enemy                 ? kWinnersLossAtMost * enemy / own
                         : enemy >= kRoutRatio * own ? 1000
                                                     : kLosersLoss;
    Tally tally{.leader = &leader, .fighters = {&leader}};
    for (const Unit& unit : units) {
        // The lookup is dereferenced unchecked because unitsOf() and defendersOf() let in only ids
        // that the table knows.
        const Element& kind = *tables::troop(unit.troopId);
        // Fractions are dropped in the unit's favour: of 350 troops at 100 per mille 35 fall, 17
        // of them wounded if there are beds and 18 dead, while a single troop at 500 per mille
        // survives. Traps have no wounded.
        const auto fallen = static_cast<int>(*unit.amount * share / 1000);
        const int wounded =
            isTrap(kind) ? 0 : static_cast<int>(std::min<Amount>(fallen / 2, roomInHospital(*unit.owner)));
        (isTrap(kind) ? tally.traps : tally.troops) += *unit.amount;
        (isTrap(kind) ? tally.trapsLost : tally.dead) += fallen - wounded;
        tally.wounded += wounded;
        tally.scoreLost += (fallen - wounded) * kind.number("score");

        *unit.amount -= fallen;
        Troop& troop = unit.owner->troops[unit.troopId];
        troop.wounded += wounded;
        // Troops away from home are also counted as dispatched by their owner. The fallen leave
        // that count here, since complete() later takes off only the survivors who return.
        if (unit.away) troop.dispatched -= fallen;
        // An owner may have several units but gets one entry, and so one report. The leader is
        // entered beforehand and gets one even without troops.
        if (std::ranges::count(tally.fighters, unit.owner) == 0) tally.fighters.push_back(unit.owner);
    }
    for (const Player* fighter : tally.fighters) pushTroops(*fighter);
    return tally;
}

void reward(Tally& side, const Tally& enemy) {
    if (side.leader->isRival()) return;
    // Dead and wounded enemies count, lost traps do not: 95 dead and 30 wounded bring 125
    // experience and, in an alliance, 125 / 10 = 12 loyalty. Only the leader earns it.
    side.exp = enemy.dead + enemy.wounded;
    side.loyalty = allianceOf(*side.leader) ? side.exp / kExpPerLoyalty : 0;
    Notices(*side.leader).add(status::Exp, side.exp).add(status::Loyalty, side.loyalty).push();
    creditLoyalty(*side.leader, side.loyalty);
}

void writeTally(Writer& out, const Tally& side, bool captured) {
    writeBasic(out.flag(captured), *side.leader);
    out.i64(side.scoreLost).i32(side.troops).i32(side.wounded).i32(side.dead).i32(side.traps).i32(side.trapsLost);
    for (const char* bonus : {"troop_attack", "troop_defence", "troop_health", "troop_speed", "warrior_attack",
                              "warrior_defence", "ranged_attack", "ranged_defence", "mage_attack", "mage_defence",
                              "siege_attack", "siege_defence", "trap_attack", "trap_defence"})
        out.i32(effect(*side.leader, bonus));
    out.i32(side.loyalty).i64(side.exp);
}

void mailReport(Player& reader, const Battle& battle, bool attacked) {
    if (reader.isRival()) return;
    Writer report;
    writeCell(report.i64((attacked ? battle.attacker : battle.defender).scoreLost), battle.cell);
    writeRewards(report, battle.loot);
    writeRewards(report, {});
    writeTally(report, battle.attacker, false);
    writeTally(report, battle.defender, battle.heroCaptured);
    report.flag(battle.heroCaptured);

    Amount plundered = 0;
    for (const Reward& taken : battle.loot) plundered += taken.amount;
    // The content holds the reader's side and the sum of the loot, such as "1,250" for an attacker
    // who took 200 and 50. The param is 1 when the reader's side won, which for a defender means
    // that attackerWon is false.
    deliver(reader, {.usage = Usage::CombatReport,
                     .content = (attacked ? "1," : "0,") + std::to_string(plundered),
                     .param = attacked == battle.attackerWon ? 1 : 0,
                     .report = toHex(report.bytes())});
}

void append(Units& units, const Units& more) {
    units.insert(units.end(), more.begin(), more.end());
}

} // namespace

Units unitsOf(Player& owner, TroopCounts& troopsAway) {
    Units units;
    for (auto& [id, amount] : troopsAway)
        if (amount > 0 && tables::troop(id)) units.push_back({&owner, id, &amount, true});
    return units;
}

Units unitsOf(Marching march) {
    Units units;
    for (auto& [ownerId, troops] : march->troops) append(units, unitsOf(*findPlayer(ownerId), troops));
    return units;
}

Units unitsStationed(const std::function<bool(const Station&)>& test) {
    Units units;
    for (Player* player : allPlayers())
        for (Station& station : player->stations)
            if (test(station)) append(units, unitsOf(*player, station.troops));
    return units;
}

Units guestsOf(const Player& host) {
    return unitsStationed([&](const Station& station) { return station.hostId == host.id; });
}

Units campAt(Cell cell) {
    return unitsStationed(
        [&](const Station& station) { return station.status == ArmyStatus::Camped && station.cell == cell; });
}

Units wonderGarrison() {
    return unitsStationed([](const Station& station) { return station.status == ArmyStatus::AtWonder; });
}

Units defendersOf(Player& city) {
    Units units;
    for (auto& [id, troop] : city.troops)
        if (troop.amount > 0 && tables::troop(id)) units.push_back({&city, id, &troop.amount, false});
    append(units, guestsOf(city));
    return units;
}

Amount totalOf(const Units& units) {
    Amount total = 0;
    for (const Unit& unit : units) total += *unit.amount;
    return total;
}

void writeUnits(Writer& out, const Units& units) {
    out.count(units.size());
    for (const Unit& unit : units)
        out.i64(unit.owner->id).str(unit.owner->nickname).i32(unit.troopId).i32(*unit.amount);
}

Battle fight(Marching march, Player& defender, const Units& defenders) {
    const Units attackers = unitsOf(march);
    const Amount attack = strengthOf(*march.owner, attackers);
    const Amount defence = strengthOf(defender, defenders);
    // Both strengths are taken before either side suffers, because suffer() lowers the counts they
    // are computed from. On equal strength the defender holds.
    Battle battle{march->destination, suffer(*march.owner, attackers, attack, defence),
                  suffer(defender, defenders, defence, attack), attack > defence};
    reward(battle.attacker, battle.defender);
    reward(battle.defender, battle.attacker);
    recordDeed(*march.owner, "attack_player");
    return battle;
}

void mailReports(const Battle& battle) {
    for (Player* fighter : battle.attacker.fighters) mailReport(*fighter, battle, true);
    for (Player* fighter : battle.defender.fighters) mailReport(*fighter, battle, false);
}

Amount scoutCost(const Player& scout, const Player& target) {
    const Element& rules = tables::troops();
    const Amount level = strongholdLevel(target);
    // With factors a = 10 and b = 100, a delta factor of 50, a target of level 8 and a scout of
    // level 6, this is 8 * (80 + 100 + 2 * 50) = 2240. A scout of higher level gets no discount.
    return level
           * (rules.number("scout_cost_base_factor_a") * level + rules.number("scout_cost_base_factor_b")
              + std::max<Amount>(0, level - strongholdLevel(scout)) * rules.number("scout_cost_level_delta_factor"));
}

bool scoutSucceeds(const Player& scout, const Player& target) {
    const Element& rules = tables::troops();
    const int levelsBehind = std::max(0, strongholdLevel(target) - strongholdLevel(scout));
    // With a base of 700, a level factor of 50, three levels behind and a bonus of 30, the roll
    // must stay below 700 - 150 + 30 = 580.
    return roll(1000) < rules.number("scout_chance_base") - levelsBehind * rules.number("scout_chance_level_factor")
                            + effect(scout, "scout_chance");
}

void mailScoutReport(Player& scout, Cell cell, const Player& target, const Rewards& stock, const Units& units) {
    Writer report;
    writeBasic(writeCell(report, cell), target);
    writeRewards(report, stock);
    writeUnits(report, units);
    deliver(scout, {.usage = Usage::ScoutReport, .report = toHex(report.bytes())});
}

Amount capacityOf(const Player& leader, const TroopCounts& troops) {
    Amount capacity = 0;
    for (const auto& [id, amount] : troops)
        if (const Element* troop = tables::troop(id)) capacity += troop->number("load") * amount;
    return withBonus(capacity, effect(leader, "troop_load"));
}

} // namespace standin
