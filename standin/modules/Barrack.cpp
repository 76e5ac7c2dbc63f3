/// Training troops, building traps, dismissing both, and the hospital.

#include "standin/core/Clock.h"
#include "standin/core/Control.h"
#include "standin/modules/Modules.h"
#include "standin/rules/Hooks.h"
#include "standin/rules/Orders.h"
#include "standin/rules/Players.h"
#include "standin/rules/Records.h"
#include "standin/rules/Troops.h"

#include <algorithm>

namespace standin {
namespace {

// An unknown id costs nothing instead of failing, because some callers pass ids that have not been
// checked.
Costs trainingCosts(int troopId, int amount) {
    const Element* troop = tables::troop(troopId);
    return troop ? costsOf(*troop, amount) : Costs();
}

// With a capacity of 500 and traps of 120 and 80, room for 300 remains. The result drops below
// zero if the capacity falls under what is held, and train then refuses any amount. Traps still
// being built are not counted; train allows for that by refusing a second trap order.
Amount roomForTraps(const Player& player) {
    Amount room = effect(player, "trap_capacity");
    for (const auto& [id, held] : player.troops)
        if (const Element* troop = tables::troop(id); troop && isTrap(*troop)) room -= held.amount;
    return room;
}

// Troops join the player at once, while traps become an order and are added by completeTraps. Both
// are paid for here, and the payment notices come first in either reply.
void train(Call& call, Player& player, int troopId, int amount) {
    const Element* troop = tables::troop(troopId);
    if (!troop) return call.fail(Reason::NotFound);
    if (!isUnlocked(player, *troop) || strongholdLevel(player) < troop->number("stronghold_level"))
        return call.fail(Reason::NoRight);
    if (isTrap(*troop) && findOrder(player, OrderType::Trap)) return call.fail(Reason::Taken);
    // Troops have no capacity of their own; the bound keeps the fit ones of a type at or below
    // half the 32-bit maximum.
    const Amount room = isTrap(*troop) ? roomForTraps(player) : INT32_MAX / 2 - valueOf(player.troops, troopId).amount;
    if (amount < 1 || amount > room) return call.fail(Reason::Limit);
    const Costs costs = costsOf(*troop, amount);
    if (!canPay(player, costs)) return call.fail(Reason::NotEnough);

    Notices(player).pay(costs).mentionResources().write(call.out);
    if (isTrap(*troop)) {
        // The effect is negated so that a higher value shortens the work. The time grows with the
        // amount: 10 traps at 2000 ms each take 20000 ms before the bonus.
        const Millis duration = withBonus(troop->number("duration") * amount, -effect(player, "trap_build_time"));
        return writeOrder(call.out, player, startOrder(player, OrderType::Trap, troopId, amount, duration));
    }
    player.troops[troopId].amount += amount;
    recordDeed(player, "train_troop:" + std::to_string(troopId), amount);
    writeTroop(call.out, player, troopId);
}

// Adds the missing cost to a refusal for want of resources; other refusals get nothing extra.
void trainTail(Call& call, Player& player, int troopId, int amount) {
    if (call.failedWith(Reason::NotEnough)) writeMissingCost(call.out, player, trainingCosts(troopId, amount));
}

// The order's target is the trap's id and its amount the number built. The deed is recorded only
// now, whereas train records troops immediately.
void completeTraps(Writer& out, Player& player, const Order& order) {
    player.troops[order.target].amount += order.amount;
    recordDeed(player, "build_trap:" + std::to_string(order.target), order.amount);
    writeTroop(out, player, order.target);
    out.i32(order.amount);
}

// Reckons the price of the whole order anew from the tables, regardless of how much time has
// passed.
Costs refundTraps(const Order& order) {
    return trainingCosts(order.target, order.amount);
}

// Clears the wounded as well, so none of the dismissed can come back through the hospital.
void dismiss(Call& call, Player& player, int troopId) {
    if (!tables::troop(troopId)) return call.fail(Reason::NotFound);
    player.troops[troopId].amount = player.troops[troopId].wounded = 0;
}

// Cuts each request down to what can be healed: 50 asked with 20 wounded gives 20. Unknown ids and
// requests of zero or less are dropped, so callers may look up every remaining id in the tables.
TroopCounts woundedAmong(const Player& player, TroopCounts troops) {
    for (auto& [id, amount] : troops)
        amount = tables::troop(id) ? std::min(amount, valueOf(player.troops, id).wounded) : 0;
    std::erase_if(troops, [](const auto& entry) { return entry.second <= 0; });
    return troops;
}

// The three resources are set up in advance, so they appear in this order even at zero, and costs
// of any other kind are ignored.
Costs healingCosts(const TroopCounts& troops) {
    Costs costs = {{status::Food, 0}, {status::Ore, 0}, {status::Silver, 0}};
    for (Cost& sum : costs) {
        for (const auto& [id, amount] : troops)
            for (const Cost& cost : trainingCosts(id, amount)) sum.amount += cost.code == sum.code ? cost.amount : 0;
        // The ratio is in thousandths and is applied to the sum, so rounding down happens once per
        // resource. At a ratio of 300, two types costing 5 each give 10 * 300 / 1000 = 3, where
        // separate rounding would give 1 + 1 = 2.
        sum.amount = sum.amount * tables::troops().number("heal_cost_ratio") / 1000;
    }
    return costs;
}

void writeHospital(Writer& out, const Player& player) {
    writeTroops(out.i64(timeUntil(player.healAt)), player);
}

// The wounded are fit again immediately; the time that healing takes only delays the next healing.
void heal(Call& call, Player& player, const TroopCounts& asked) {
    const TroopCounts troops = woundedAmong(player, asked);
    if (player.healAt > now()) return call.fail(Reason::WrongState);
    if (troops.empty()) return call.fail(Reason::OutOfRange);
    if (!canPay(player, healingCosts(troops))) return call.fail(Reason::NotEnough);

    // Counting starts from now and each type adds its share: 10 troops at 2000 ms and 5 at 4000 ms
    // keep the hospital busy for 40000 ms.
    player.healAt = now();
    for (const auto& [id, amount] : troops) {
        // Cannot fall below zero, because woundedAmong has limited the amount to the wounded
        // present.
        player.troops[id].wounded -= amount;
        player.troops[id].amount += amount;
        player.healAt += amount * tables::troop(id)->number("heal_duration");
    }
    Notices(player).pay(healingCosts(troops)).write(call.out);
    writeHospital(call.out, player);
}

// The missing cost is reckoned from the same reduced troops as in heal, not from the numbers asked
// for. When nothing can be healed or the hospital is busy, its present state is sent instead.
void healTail(Call& call, Player& player, const TroopCounts& asked) {
    if (call.failedWith(Reason::NotEnough))
        writeMissingCost(call.out, player, healingCosts(woundedAmong(player, asked)));
    if (call.failedWith(Reason::OutOfRange) || call.failedWith(Reason::WrongState)) writeHospital(call.out, player);
}

// Sets the numbers outright instead of adding to them. Without a third argument the wounded stay
// as they are.
void setTroop(Command& command, Player& player, int troopId, int amount, std::optional<int> wounded) {
    if (!tables::troop(troopId)) return command.fail("no such troop");
    Troop& troop = player.troops[troopId];
    troop.amount = amount;
    troop.wounded = wounded.value_or(troop.wounded);
    pushTroops(player);
}

/// The lowest tier of every type that marches, each with some wounded.
void addVeterans(Player& player) {
    for (const Element* kind : tables::troops().all("troop")) {
        if (isTrap(*kind) || kind->number("tier") != 1) continue;
        Troop& troop = player.troops[kind->id];
        // A larger number already held is kept, but the wounded are set to 20 in any case.
        troop.amount = std::max(troop.amount, 100);
        troop.wounded = 20;
    }
}

} // namespace

void installBarrack() {
    handle(40512, train, trainTail);
    handle(40513, dismiss);
    handle(40514, heal, healTail);
    defineOrders(OrderType::Trap, {.complete = completeTraps, .refund = refundTraps});

    command("troop ID AMOUNT [WOUNDED]", setTroop);
    hooks().developed.add(addVeterans);
}

} // namespace standin
