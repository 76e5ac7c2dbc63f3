/// Attacking and scouting cities and camps.

#include "standin/core/Clock.h"
#include "standin/modules/Kingdom.h"
#include "standin/modules/Modules.h"
#include "standin/modules/Prison.h"
#include "standin/rules/Combat.h"
#include "standin/rules/Membership.h"
#include "standin/rules/Players.h"
#include "standin/rules/Terrain.h"
#include "standin/state/State.h"

#include <algorithm>

namespace standin {
namespace {

// Kept per target id, so a city and a camp of the same owner share one cooldown, while other
// players can be attacked at once.
constexpr Millis kAttackCooldown = kMinute;
// The number of entries also matters to plunder, which divides the carrying capacity evenly among
// them.
constexpr int kPlundered[] = {status::Food, status::Silver, status::Ore};

// City and camp attacks share these checks. An ally is refused with a reason of its own; an
// unknown target and a running cooldown give the same one.
void attack(Call& call, Player& player, March plan, const TroopCounts& troops) {
    const Player* target = findPlayer(plan.targetId);
    if (target && areAllies(player, *target)) return call.fail(Reason::Taken);
    if (!target || valueOf(player.nextAttackAt, plan.targetId) > now()) return call.fail(Reason::WrongState);
    plan.stay = tables::game().number("combat_ani_duration");
    // A launch that fails must leave no trace, so the cooldown starts and the attacker's own
    // protection ends only after it has succeeded.
    if (!launch(call, player, plan, troops)) return;
    player.nextAttackAt[plan.targetId] = now() + kAttackCooldown;
    player.effects.erase("anti_attack");
}

// The index selects one of the configured rally durations. attackCamp has no such choice and
// leaves the field at its default.
void attackCity(Call& call, Player& player, Cell cell, PlayerId ownerId, int rallyIndex, const TroopCounts& troops) {
    const Millis rally = tables::game().numberAt("war_rally_duration", rallyIndex);
    attack(call, player, {.purpose = Purpose::AttackCity, .destination = cell, .targetId = ownerId, .rally = rally},
           troops);
}

void attackCamp(Call& call, Player& player, Cell cell, PlayerId ownerId, const TroopCounts& troops) {
    attack(call, player, {Purpose::AttackCamp, cell, ownerId}, troops);
}

/// The owner of what the march came for; null, and the march turned back, when there is nobody to fight.
Player* meetEnemy(Marching march, CellKind expected) {
    const Cell cell = march->destination;
    const auto [kind, owner] = occupantOf(cell);
    // The cell may have changed hands during the march, so kind and owner are compared again on
    // arrival. The kind is tested first because an empty cell may have no owner to look at.
    if (kind != expected || owner->id != march->targetId)
        turnBack(march, Usage::NobodyThere, cell);
    else if (areAllies(*march.owner, *owner))
        turnBack(march, Usage::TargetIsAlly, owner->nickname, cell);
    else if (kind == CellKind::City && effectTimeLeft(*owner, "anti_attack") > 0)
        turnBack(march, Usage::CityShielded, owner->nickname, cell);
    else
        return owner;
    return nullptr;
}

/// What the storage house does not hide.
Rewards exposedStock(const Player& city) {
    Rewards stock;
    for (const int code : kPlundered) {
        // Silver is never hidden. With 2000 food and a protection of 1500, 500 are exposed; with
        // 1000 food the difference is negative and becomes 0.
        const Amount hidden =
            code == status::Silver ? 0 : effect(city, code == status::Food ? "food_protection" : "ore_protection");
        stock.push_back(rewardOf(code, std::max<Amount>(0, amountOf(city, code) - hidden)));
    }
    return stock;
}

// Each resource gets an equal share of the capacity, and what one leaves unused is not passed on
// to the others. With a capacity of 900 the share is 300, so a stock of 1000 food, 100 silver and
// no ore yields 300 food and 100 silver, a load of 400.
Rewards plunder(Marching march, Player& city) {
    Rewards loot = exposedStock(city);
    // Only the leader's own troops carry, not those of allies in the march. The division comes
    // before empty entries are erased, so the divisor stays 3 and cannot become zero.
    const Amount share = capacityOf(*march.owner, march->troops[march.owner->id]) / std::ssize(loot);
    for (Reward& taken : loot) taken.amount = std::min(taken.amount, share);
    std::erase_if(loot, [](const Reward& taken) { return taken.amount == 0; });

    Notices losses(city);
    for (const Reward& taken : loot) {
        losses.add(taken.id, -taken.amount);
        march->load += taken.amount;
    }
    losses.push();
    return march->loot = loot;
}

// The victim must have reached the base level and may be at most the range below the captor. With
// a base of 10 and a range of 5, a victim at level 12 can be taken by captors up to level 17. The
// captor also needs a free place for the prisoner.
bool canCapture(const Player& captor, const Player& victim) {
    const int level = strongholdLevel(victim);
    return !victim.hero.captured() && level >= tables::prison().number("capture_level_base")
           && level + tables::prison().number("capture_level_range") >= strongholdLevel(captor)
           && prisonerCount(captor) < effect(captor, "prisoner_count");
}

// Loot and capture are entered in the battle before the reports go out, since the reports are made
// from it. Plundering follows the fight, so the capacity is that of the troops as the fight leaves
// them. A rival is provoked whether the attack succeeds or not.
void stormCity(Marching march) {
    Player* city = meetEnemy(march, CellKind::City);
    if (!city) return;
    Battle battle = fight(march, *city, defendersOf(*city));
    if (battle.attackerWon) battle.loot = plunder(march, *city);
    battle.heroCaptured = battle.attackerWon && canCapture(*march.owner, *city);
    if (battle.heroCaptured) captureHero(*march.owner, *city, now());
    mailReports(battle);
    if (city->isRival()) provoke(*city, *march.owner);
}

void stormCamp(Marching march) {
    const Cell cell = march->destination;
    Player* owner = meetEnemy(march, CellKind::Camp);
    if (!owner) return;
    const Battle battle = fight(march, *owner, campAt(cell));
    mailReports(battle);
    // A lost camp sends home only its owner's stations at this cell; those elsewhere stay.
    if (battle.attackerWon) withdrawStations(*owner, [&](const Station& station) { return station.cell == cell; });
}

// At the wonder the king is the target, whatever owner the request names. Elsewhere the named
// owner must be the present occupant of the cell.
void scout(Call& call, Player& player, Cell cell, PlayerId ownerId) {
    const Player* target = findPlayer(cell == kAtWonder ? state().wonder.kingId : ownerId);
    if (!target || (cell != kAtWonder && occupantOf(cell).owner != target)) return call.fail(Reason::NotFound);
    // Asked before the ore is spent, so a player who may not march does not pay.
    if (const std::optional<Reason> reason = whyNotMarch(player, {})) return call.fail(*reason);
    if (!spend(player, status::Ore, scoutCost(player, *target))) return call.fail(Reason::NotEnough);

    const Marching march = startMarch(player, {Purpose::Scout, cell, ownerId}, {});
    updateArmyBadges(player);
    writeStatus(call.out, player, status::Ore);
    writeStatus(call.out, player, status::Armies);
    writeOrder(call.out, player, *march.order);
}

// The occupant is looked up anew on arrival, so the report is about whoever holds the cell then,
// even if the ore was reckoned for somebody else. Each way of failing sends the scout a notice of
// its own and no report.
void spy(Marching march) {
    Player& scout = *march.owner;
    const Cell cell = march->destination;
    const Occupant occupant =
        cell == kAtWonder ? Occupant{CellKind::Wonder, findPlayer(state().wonder.kingId)} : occupantOf(cell);
    Player* target = occupant.owner;
    const bool city = occupant.kind == CellKind::City;
    if (!target) return notify(scout, cell == kAtWonder ? Usage::WonderVacant : Usage::NobodyThere, cell);
    if (city && effectTimeLeft(*target, "anti_scout") > 0)
        return notify(scout, Usage::ScoutBlocked, target->nickname, cell);
    if (!scoutSucceeds(scout, *target)) return notify(scout, Usage::ScoutFailed, cell);
    // Only a city has stock to show; for a camp or the wonder the list is empty and the garrison
    // alone is reported.
    mailScoutReport(scout, cell, *target, city ? exposedStock(*target) : Rewards(),
                    city                ? defendersOf(*target)
                    : cell == kAtWonder ? wonderGarrison()
                                        : campAt(cell));
}

} // namespace

void installAttacks() {
    handle(40607, attackCity, marchTail<Cell, PlayerId, int>);
    handle(40608, scout, lacking<status::Ore>);
    handle(40615, attackCamp, marchTail<Cell, PlayerId>);
    // Ties each purpose set when a march starts to the function that carries it out.
    defineErrand(Purpose::AttackCity, {stormCity});
    defineErrand(Purpose::AttackCamp, {stormCamp});
    defineErrand(Purpose::Scout, {spy});
}

} // namespace standin
