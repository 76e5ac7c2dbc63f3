/// Upgrading buildings and researches, which follow the same rules.

#include "standin/core/Control.h"
#include "standin/modules/Modules.h"
#include "standin/rules/Hooks.h"
#include "standin/rules/Orders.h"
#include "standin/rules/Players.h"
#include "standin/rules/Records.h"
#include "standin/state/State.h"

#include <algorithm>

namespace standin {
namespace {

// Holds all that differs between the two kinds, so that the templates below can serve both.
// Anything that should apply to just one of them needs a field here.
struct Track {
    OrderType type;
    const char* file;
    const char* element;
    const char* levelElement;
    // Selects the player's map from id to level, either buildings or researches, and is applied as
    // player.*levels.
    std::map<int, int> Player::*levels;
    const char* timeReduction;
    int ordersAtOnce;

    const Element* find(int id) const { return tables::file(file).find(element, id); }
    // Levels count from 1 but their elements from 0, so level 1 is element 0. Null stands for an
    // unknown id as well as for a level beyond the last, which is why upgrade asks find separately
    // to tell the two apart.
    const Element* level(int id, int number) const {
        return find(id) ? find(id)->at(levelElement, number - 1) : nullptr;
    }
    // The result is the level to be reached, not a step: a building at level 4 gives 5. Orders
    // carry it as their amount.
    int nextLevel(const Player& player, int id) const { return valueOf(player.*levels, id) + 1; }
};

// clang-format off
constexpr Track kBuildings{OrderType::Building, "buildings.xml", "building", "building_level", &Player::buildings,
                           "build_time", 2};
// One research can run at a time, against two buildings.
constexpr Track kResearches{OrderType::Research, "researches.xml", "research", "research_level", &Player::researches,
                            "research_duration_reduction", 1};
// clang-format on

/// Every group must hold, and holds when one of its members does.
bool meetsPrerequisites(const Player& player, const Element& level) {
    // If group 1 holds one unmet and one met condition and group 2 a single unmet one, group 1
    // passes, group 2 does not, and the whole fails. Without any prerequisites there are no groups
    // and the result is true.
    std::map<Amount, bool> groups;
    for (const Element* needed : level.all("prerequisite")) {
        // Every type other than "build_level" is looked up among the researches.
        const auto& levels = needed->text("type") == "build_level" ? player.buildings : player.researches;
        // A new group starts as false, and one met condition makes it true for good.
        groups[needed->number("group")] |= valueOf(levels, needed->integer("param")) >= needed->number("sub_param");
    }
    return std::ranges::all_of(groups, [](const auto& group) { return group.second; });
}

// Also true when the same id is already in work, even with a place left; otherwise two orders
// could aim at the same level. Orders of the other kind take up no place.
bool isQueueFull(const Player& player, const Track& track, int id) {
    const auto isSame = [&](const Order& order) { return order.type == track.type && order.target == id; };
    return std::ranges::count(player.orders, track.type, &Order::type) >= track.ordersAtOnce
           || std::ranges::any_of(player.orders, isSame);
}

// The level itself does not change here: the costs are paid and an order is started, and complete
// sets the level later. The cheap checks of id and level come first because those after them read
// both elements.
template <const Track& track>
void upgrade(Call& call, Player& player, int id) {
    const int number = track.nextLevel(player, id);
    const Element* level = track.level(id, number);
    if (!track.find(id)) return call.fail(Reason::NotFound);
    if (!level) return call.fail(Reason::Limit);
    if (isQueueFull(player, track, id)) return call.fail(Reason::Taken);
    if (strongholdLevel(player) < track.find(id)->number("unlock_level") || !meetsPrerequisites(player, *level))
        return call.fail(Reason::NoRight);
    if (!canPay(player, costsOf(*level))) return call.fail(Reason::NotEnough);

    // The reduction is negated because withBonus would otherwise lengthen the time.
    const Millis duration = withBonus(level->number("duration"), -effect(player, track.timeReduction));
    writeOrder(call.out, player, startOrder(player, track.type, id, number, duration));
    Notices(player).pay(costsOf(*level)).write(call.out);
}

// A refused upgrade has changed nothing, so the next level found here is the one that could not be
// paid for.
template <const Track& track>
void upgradeTail(Call& call, Player& player, int id) {
    const Element* level = track.level(id, track.nextLevel(player, id));
    if (call.failedWith(Reason::NotEnough)) writeMissingCost(call.out, player, level ? costsOf(*level) : Costs());
}

// Assigns the level stored in the order instead of adding one, which lets setLevel use the same
// path to lower a level. The deed is named after the element, as in "building_level_up".
template <const Track& track>
void complete(Writer& out, Player& player, const Order& order) {
    (player.*track.levels)[order.target] = order.amount;
    out.i32(order.target).i32(order.amount);
    recordDeed(player, std::string(track.element) + "_level_up");
}

// Goes by the level in the order, not by the player's next level, so the price matches what was
// ordered.
template <const Track& track>
Costs costsOfOrder(const Order& order) {
    const Element* level = track.level(order.target, order.amount);
    return level ? costsOf(*level) : Costs();
}

/// The client hears of it as of a finished order.
template <const Track& track>
void setLevel(Command& command, Player& player, int id, int level) {
    // Level 0 has no element in the tables, so it is let through without a lookup.
    if (!track.find(id) || (level != 0 && !track.level(id, level))) return command.fail("no such id or level");
    // This order was never started or paid for; it exists only to be completed on the spot.
    completeOrder(player, {.id = newId(), .type = track.type, .target = id, .amount = level});
}

// Checks only that the level exists. Costs, prerequisites, the stronghold level and the queue
// limit, all of which upgrade enforces, do not apply, and the duration is taken as given, without
// a bonus.
template <const Track& track>
void beginOrder(Command& command, Player& player, int id, Millis duration) {
    const int number = track.nextLevel(player, id);
    if (!track.level(id, number)) return command.fail("no such id or level");
    const Order& order = startOrder(player, track.type, id, number, duration);
    // A command has no reply to the client that could carry the order, so the change is pushed.
    pushOrderChange(player, order);
    command.say(order.id);
}

// The hook may be unset, and the answer is then 0.
void queryStronghold(Call& call, Player& player) {
    call.out.i32(hooks().stationedTroops ? hooks().stationedTroops(player) : 0);
}

// Does nothing when the building has no further level or the queue is full. The help mark is set
// on the order that startOrder returns.
void beginLongUpgrade(Player& player) {
    const int id = building::Marketplace;
    const int number = kBuildings.nextLevel(player, id);
    if (kBuildings.level(id, number) && !isQueueFull(player, kBuildings, id))
        startOrder(player, OrderType::Building, id, number, 12 * kHour).askedForHelp = true;
}

} // namespace

void installBuildings() {
    handle(40501, upgrade<kBuildings>, upgradeTail<kBuildings>);
    handle(40511, upgrade<kResearches>, upgradeTail<kResearches>);
    handle(40515, queryStronghold);
    // Completion and refund use the same track as the handlers above, so an order is priced and
    // applied by the tables it was started from.
    defineOrders(OrderType::Building, {.complete = complete<kBuildings>, .refund = costsOfOrder<kBuildings>});
    defineOrders(OrderType::Research, {.complete = complete<kResearches>, .refund = costsOfOrder<kResearches>});

    command("building ID LEVEL", setLevel<kBuildings>);
    command("research ID LEVEL", setLevel<kResearches>);
    command("start-building ID MILLISECONDS", beginOrder<kBuildings>);
    command("start-research ID MILLISECONDS", beginOrder<kResearches>);
    hooks().developed.add(beginLongUpgrade);
}

} // namespace standin
