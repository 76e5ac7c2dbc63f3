/*
 * Checks, values and moves the troops that a request lists, and writes troop records for the
 * client. hasTroops() and writeMissingTroop() share one search, so the refusal names the very
 * entry that failed the check. dispatch() subtracts without checking, so hasTroops() has to
 * approve the same list first.
 */
#include "standin/rules/Troops.h"

#include "standin/core/Server.h"
#include "standin/rules/Players.h"

#include <algorithm>

namespace standin {
namespace {

TroopCounts::const_iterator firstMissing(const Player& player, const TroopCounts& troops) {
    return std::ranges::find_if(troops, [&](const auto& entry) {
        const Element* kind = tables::troop(entry.first);
        // An id that the table lacks counts as missing, and so does a trap, however many are held.
        // A troop the player never had reads as an amount of 0.
        return !kind || isTrap(*kind) || entry.second > valueOf(player.troops, entry.first).amount;
    });
}

bool unlocks(const Element* researchLevel, int troopId) {
    return researchLevel && std::ranges::any_of(researchLevel->children, [&](const Element& effect) {
               return effect.text("type") == "troop_unlock" && effect.number("param") == troopId;
           });
}

} // namespace

void read(Reader& in, TroopCounts& troops) {
    for (int left = in.i32(); left > 0 && !in.bad(); --left) {
        const int id = in.i32();
        const int amount = in.i32();
        // Skips zero and negative amounts, so they leave no entry, and caps the sum: with
        // INT32_MAX - 10 already listed, another 50 adds just 10.
        if (amount > 0) troops[id] += std::min(amount, INT32_MAX - troops[id]);
    }
}

bool isUnlocked(const Player& player, const Element& troop) {
    return troop.number("initial_unlock") == 1 || std::ranges::any_of(player.researches, [&](const auto& entry) {
               const Element* research = tables::researches().find("research", entry.first);
               // Levels count from 1 and positions from 0, so level 3 is looked up at position 2.
               // Only the level reached is examined, not those below it.
               return research && unlocks(research->at("research_level", entry.second - 1), troop.id);
           });
}

Amount totalOf(const TroopCounts& troops) {
    Amount total = 0;
    for (const auto& [id, amount] : troops) total += amount;
    return total;
}

Amount strengthOf(const Player& leader, const TroopCounts& troops) {
    Amount power = 0;
    // Attack 10, health 100 and defence 100 make 10 * 100 * 200 / 1000 = 200 for each troop. Ids
    // that the table lacks add nothing.
    for (const auto& [id, amount] : troops)
        if (const Element* troop = tables::troop(id))
            power +=
                troop->number("attack") * troop->number("health") * (troop->number("defence") + 100) / 1000 * amount;
    const Amount bonus =
        effect(leader, "troop_attack") + effect(leader, "troop_defence") + effect(leader, "troop_health");
    return std::max<Amount>(1, withBonus(power, bonus));
}

// An empty list passes, so a caller that needs at least one troop must check for that itself.
bool hasTroops(const Player& player, const TroopCounts& troops) {
    return firstMissing(player, troops) == troops.end();
}

void dispatch(Player& player, const TroopCounts& troops) {
    for (const auto& [id, amount] : troops) {
        player.troops[id].amount -= amount;
        player.troops[id].dispatched += amount;
    }
}

void writeTroop(Writer& out, const Player& player, int troopId) {
    const Troop troop = valueOf(player.troops, troopId);
    out.i32(troopId).i32(troop.amount).i32(troop.wounded).i32(troop.dispatched);
}

void writeTroops(Writer& out, const Player& player) {
    const std::vector<const Element*> kinds = tables::troops().all("troop");
    out.count(kinds.size());
    for (const Element* kind : kinds) writeTroop(out, player, kind->id);
}

void pushTroops(const Player& player) {
    Writer body;
    writeTroops(body, player);
    push(player, Push::TroopData, body);
}

void writeMissingTroop(Writer& out, const Player& player, const TroopCounts& troops) {
    const auto missing = firstMissing(player, troops);
    // The tail has to be written even if nothing is short: the first entry then stands in, or
    // kNone for an empty list.
    const int id = missing != troops.end() ? missing->first : troops.empty() ? kNone : troops.begin()->first;
    writeTroop(out.i32(id), player, id);
}

} // namespace standin
