/*
 * Moves armies across the map as orders that pass through the phases rally, go, stay and back.
 * startMarch() takes the troops out of the city and sets an alarm for the arrival, where the
 * errand defined for the purpose takes over. The errand may set a stay, leave the troops in a
 * station or turn the march back, and complete() puts returning troops into the city. Alarms carry
 * ids instead of pointers and check the timetable when they ring, so one that no longer fits does
 * nothing. The phases and the order's end must agree, which is why a changed phase calls for
 * schedule() or reschedule().
 */
#include "standin/rules/Marches.h"

#include "standin/core/Clock.h"
#include "standin/rules/Membership.h"
#include "standin/rules/Players.h"
#include "standin/rules/Terrain.h"
#include "standin/state/State.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace standin {
namespace {

constexpr const char* kArrives = "march arrives";
constexpr const char* kLeaves = "march leaves";
constexpr int kRallySlots = 5;
constexpr int kOpenRallySlots = 3; ///< The leader's is the first.
enum class ServerStatus { UnderWay, Arrived = 2 };

// Looking up a purpose without an errand adds an empty one, so a missing leave handler simply
// tests as false.
std::map<Purpose, Errand> s_errands;

Millis untilArrival(const March& march) {
    return march.rally + march.go;
}

bool isHostile(const March& march) {
    using enum Purpose;
    // Once arrived, a march threatens nobody, so setting that flag is enough to take it out of the
    // target's warnings.
    return !march.arrived && (march.purpose == AttackCity || march.purpose == AttackCamp || march.purpose == Scout);
}

/// An army is as fast as its slowest troop; one without troops is a scout.
Millis travelTime(const Player& player, Cell target, const TroopCounts& troops) {
    const Element& rules = tables::troops();
    // Starting from the largest value lets the first known troop set the speed. Ids missing from
    // the table do not slow the army.
    Amount speed = troops.empty() ? rules.number("scout_speed") : INT32_MAX;
    for (const auto& [id, amount] : troops)
        if (const Element* troop = tables::troop(id)) speed = std::min(speed, troop->number("speed"));
    const double distance = target == kAtWonder ? tables::file("wonder_params.xml").integer("distance")
                                                : std::hypot(target.row - player.row, target.column - player.column);
    // The bonus applies to the finished pace, and a higher pace shortens the trip: 3 rows and 4
    // columns are a distance of 5, which with a numerator of 100000 and a pace of 50 takes 10000
    // milliseconds. The floor of 1 prevents a division by zero.
    const Amount pace = withBonus(rules.number("move_speed_base") + speed * rules.number("move_speed_factor"),
                                  effect(player, "troop_speed"));
    return static_cast<Millis>(distance * rules.integer("move_numerator")
                               / static_cast<double>(std::max<Amount>(1, pace)));
}

/// An arrival's alarm is set first, so that it also rings first when the march ends there.
void schedule(Marching march, Millis start) {
    const March& phases = *march.order->march;
    // The start may lie in the past, as it does for reschedule(). With go 60, stay 30 and back 60,
    // the arrival is due at 60, the leave alarm at 90 and the end at 150, all counted from the
    // start. The leave alarm waits until the march has arrived, because the errand may still
    // change the stay.
    const Millis arrival = start + untilArrival(phases);
    if (!phases.arrived)
        setAlarm(arrival, kArrives, march.owner->id, march.order->id);
    else if (s_errands[phases.purpose].leave)
        setAlarm(arrival + phases.stay, kLeaves, march.owner->id, march.order->id);
    march.order->duration = untilArrival(phases) + phases.stay + phases.back;
    setOrderEnd(*march.owner, *march.order, start + march.order->duration);
}

Marching addMarch(Player& player, March plan) {
    const Marching march{
        &player, &player.orders.emplace_back(Order{.id = newId(), .type = OrderType::March, .march = std::move(plan)})};
    schedule(march, now());
    return march;
}

void warnTarget(Marching march, bool calledOff) {
    Player* target = findPlayer(march->targetId);
    if (!target) return;
    // The badges are refreshed first, so that the status written below already has the new number
    // of armies.
    updateArmyBadges(*target);
    Writer body = Writer().flag(calledOff).str(march.owner->nickname);
    writeStatus(body.i32(march->purpose), *target, status::Armies);
    push(*target, Push::Attack, body);
}

void arrive(PlayerId ownerId, std::int64_t orderId) {
    Marching march = findMarch(ownerId, static_cast<int>(orderId));
    // The march may have been turned back, sped up or finished since the alarm was set. The flag
    // keeps a second alarm from running the errand again.
    if (!march || march->arrived || march.elapsed() < untilArrival(*march.order->march)) return;
    march->arrived = true;
    s_errands[march->purpose].arrive(march);

    // The errand may have changed the owner's orders, so the handle is looked up anew. It has to
    // leave this order in place, since the result is used without a check.
    march = findMarch(ownerId, static_cast<int>(orderId));
    // It has been turned back, or has left its troops there and ends now.
    if (march->purpose == Purpose::Return || march->troops.empty()) return;
    // The errand may have set a stay, which moves the end of the order and calls for the leave
    // alarm.
    reschedule(march);
    pushOrderChange(*march.owner, *march.order);
}

void leave(PlayerId ownerId, std::int64_t orderId) {
    const Marching march = findMarch(ownerId, static_cast<int>(orderId));
    // The moment has to match exactly. Speeding up the way back makes schedule() set this alarm
    // for a moment already past, and a looser test could end the errand a second time.
    if (!march || march.elapsed() != untilArrival(*march.order->march) + march->stay) return;
    if (const auto handler = s_errands[march->purpose].leave) handler(march);
}

void complete(Writer& out, Player& player, const Order& order) {
    const March& march = *order.march;
    // Helpers in a rally come back to the leader's city first and go on from there on marches of
    // their own. The leader's troops move from dispatched to present, and the loot is credited
    // only now.
    for (const auto& [ownerId, troops] : march.troops)
        if (ownerId != player.id) sendHome(*findPlayer(ownerId), player.city(), troops);
    for (const auto& [id, amount] : valueOf(march.troops, player.id)) {
        player.troops[id].dispatched -= amount;
        player.troops[id].amount += amount;
    }
    writeBasic(out.i32(march.purpose), player);
    writeTroops(out, player);
    Notices(player).give(march.loot).write(out);
}

void writeFields(Writer& out, const Player& player, const Order& order) {
    const March& march = *order.march;
    const TroopCounts troops = valueOf(march.troops, player.id);
    // The troop kind shown for the march is the one with the highest count. It is read only if the
    // player has troops in it, as the iterator points at nothing otherwise.
    const auto mostNumerous = std::ranges::max_element(troops, {}, &TroopCounts::value_type::second);
    writeCell(writeCell(out.i32(march.purpose), march.source), march.destination);
    out.i64(march.rally).i64(march.go).i64(march.stay).i64(march.back);
    out.i32(march.arrived ? ServerStatus::Arrived : ServerStatus::UnderWay).i64(march.load);
    writeBasic(out.i32(troops.empty() ? kNone : mostNumerous->first), player);
}

bool speedUp(Player& player, Order& order, const Element& item) {
    const Marching march{&player, &order};
    if (item.text("type") != "troop_move_time" || march.isRallying() || march.isAtTarget()) return false;
    // Only the current leg gets shorter, by a share per mille of what is left. With go at 100, 40
    // elapsed and a param of 500, 60 are left and 30 come off, so go becomes 70 and the army
    // arrives 30 from now. The way back keeps its length.
    const Millis left = (march->arrived ? order.duration : untilArrival(*order.march)) - march.elapsed();
    (march->arrived ? march->back : march->go) -= left * item.number("param") / 1000;
    reschedule(march);
    return true;
}

/// The cell under a march that is on its way out.
Cell cellReached(Marching march, Millis travelled) {
    // The wonder has no ordinary cell to interpolate to. The second test also catches a go of 0
    // before it becomes a divisor.
    if (march->destination == kAtWonder || travelled >= march->go) return march->destination;
    // From row 10 to row 30, after 30 of 120, this gives 10 + 20 * 30 / 120 = 15.
    const auto between = [&](int from, int to) { return from + static_cast<int>((to - from) * travelled / march->go); };
    return {between(march->source.row, march->destination.row),
            between(march->source.column, march->destination.column)};
}

int armyCount(const Player& player) {
    // Marches led by others count as well if the player has troops in them.
    return static_cast<int>(player.stations.size()
                            + marchesWhere([&](Marching march) { return march->troops.contains(player.id); }).size());
}

} // namespace

// The start is not stored but derived from the end and the duration, so both have to be changed
// together.
Millis Marching::elapsed() const {
    return now() - (order->end - order->duration);
}

bool Marching::isAtTarget() const {
    // A march without a stay does not count as being at its target, not even at the moment of
    // arrival.
    return order->march->arrived && elapsed() < untilArrival(*order->march) + order->march->stay;
}

void defineErrand(Purpose purpose, Errand errand) {
    s_errands[purpose] = errand;
}

void installMarchOrders() {
    defineOrders(OrderType::March, {.complete = complete, .writeFields = writeFields, .speedUp = speedUp});
    onAlarm(kArrives, arrive);
    onAlarm(kLeaves, leave);
}

std::vector<Marching> marchesWhere(const std::function<bool(Marching)>& test) {
    std::vector<Marching> marches;
    for (auto& [id, player] : state().players)
        for (Order& order : player.orders)
            if (order.march && test({&player, &order})) marches.push_back({findPlayer(id), &order});
    return marches;
}

Marching findMarch(PlayerId ownerId, int orderId) {
    Player* owner = findPlayer(ownerId);
    Order* order = owner ? findOrder(*owner, orderId) : nullptr;
    return order && order->march ? Marching{owner, order} : Marching();
}

std::vector<Marching> marchesAgainst(const Player& player) {
    return marchesWhere([&](Marching march) { return march->targetId == player.id && isHostile(*march.order->march); });
}

std::vector<Marching> marchesOnWonder() {
    return marchesWhere([](Marching march) { return march->purpose == Purpose::AttackWonder && !march->arrived; });
}

Wars warsOf(const Player& member) {
    // An id without a player, as on a vacant throne, counts as no ally.
    const auto isAlly = [&](PlayerId id) {
        const Player* other = findPlayer(id);
        return other && areAllies(member, *other);
    };
    return {isAlly(state().wonder.kingId) && !marchesOnWonder().empty(), marchesWhere([&](Marching march) {
                return march->purpose == Purpose::AttackCity && !march->arrived && isAlly(march->targetId);
            }),
            marchesWhere([&](Marching march) { return march.isRallying() && areAllies(member, *march.owner); })};
}

Marching startMarch(Player& player, March plan, const TroopCounts& troops) {
    dispatch(player, troops);
    const Millis way = travelTime(player, plan.destination, troops);
    plan.source = player.city();
    // A go time given by the caller wins, but the way back still takes the computed time, or none
    // for a one-way errand.
    plan.go = plan.go > 0 ? plan.go : way;
    plan.back = s_errands[plan.purpose].oneWay ? 0 : way;
    plan.troops[player.id] = troops;
    // Only a rally has slots: five of them, with the leader in slot 0, slots 1 and 2 open and the
    // last two closed.
    for (int slot = 0; plan.rally > 0 && slot < kRallySlots; ++slot)
        plan.slots.push_back({slot < kOpenRallySlots, slot == 0 ? player.id : kNone});

    const Marching march = addMarch(player, std::move(plan));
    // The march must already be among the orders, because the target's badges are counted from
    // there.
    if (isHostile(*march.order->march)) warnTarget(march, false);
    return march;
}

void reschedule(Marching march) {
    // Now minus the elapsed time is the original start, so a changed phase moves the end without
    // restarting the march.
    schedule(march, now() - march.elapsed());
}

void turnBack(Marching march) {
    March& plan = *march.order->march;
    // The errand is ended while the purpose and the phases are still the old ones, since both the
    // handler lookup and isAtTarget() depend on them.
    if (const auto handler = s_errands[plan.purpose].leave; handler && march.isAtTarget()) handler(march);
    const bool wasHostile = isHostile(plan);
    // Time spent rallying is not travel. With a rally of 300 and a go of 120, turning back at 340
    // gives 40 to walk home, turning back at 200 gives 0, and turning back from the target gives
    // the full 120.
    const Millis travelled = std::clamp<Millis>(march.elapsed() - plan.rally, 0, plan.go);
    // This has to precede the warning, so that the target's recount leaves the march out.
    plan.arrived = true;
    if (wasHostile) warnTarget(march, true);

    plan.purpose = Purpose::Return;
    // The cell is computed from the old source, destination and go, so this must come before the
    // phases are zeroed.
    plan.source = plan.destination = cellReached(march, travelled);
    plan.rally = plan.go = plan.stay = 0;
    plan.back = travelled;
    plan.run.reset();
    schedule(march, now());
    pushOrderChange(*march.owner, *march.order);
}

void sendHome(Player& player, Cell from, const TroopCounts& troops) {
    // Being marked as arrived, the march consists of its way back alone and sets no arrival alarm.
    // The troops are not dispatched again: they still count as such from when they first left,
    // until complete() takes them off.
    const March plan{.destination = from,
                     .source = from,
                     .back = travelTime(player, from, troops),
                     .arrived = true,
                     .troops = {{player.id, troops}}};
    pushOrderChange(player, *addMarch(player, plan).order);
}

void station(Marching march, const Station& post) {
    // The exchange empties the march, so the troops exist in one place only, and arrive() can tell
    // by it that the march is over.
    for (const auto& [ownerId, troops] : std::exchange(march->troops, {})) {
        std::vector<Station>& stations = findPlayer(ownerId)->stations;
        auto same = std::ranges::find_if(stations, [&](const Station& other) {
            return other.status == post.status && other.cell == post.cell && other.hostId == post.hostId;
        });
        // Troops joining a station with the same status, cell and host are merged into it.
        // Otherwise the post is copied for each owner, so it should come without troops of its
        // own.
        if (same == stations.end()) same = stations.insert(same, post);
        for (const auto& [id, amount] : troops) same->troops[id] += amount;
    }
    march->stay = march->back = 0;
}

Cell cellOf(const Station& station) {
    // A host's city may have moved since the troops came, so its present cell goes before the
    // stored one.
    const Player* host = findPlayer(station.hostId);
    return host ? host->city() : station.cell;
}

void withdrawStations(Player& player, const std::function<bool(const Station&)>& test) {
    // The stations are erased only after their troops are on the road. The test runs twice on each
    // and has to answer the same both times.
    for (const Station& station : player.stations)
        if (test(station)) sendHome(player, cellOf(station), station.troops);
    std::erase_if(player.stations, test);
}

Amount totalOf(const March& march) {
    Amount total = 0;
    for (const auto& [ownerId, troops] : march.troops) total += totalOf(troops);
    return total;
}

void updateArmyBadges(Player& player) {
    const Amount hostile = std::ssize(marchesAgainst(player));
    const Amount armies = armyCount(player) + hostile;
    // The red frame travels with the count, and can change while the count does not.
    if (std::exchange(player.underAttack, hostile > 0) != (hostile > 0))
        Notices(player).add(status::Armies, armies - amountOf(player, status::Armies)).push();
    setBadge(player, status::Armies, armies);
    setBadge(player, status::LairArmies, std::ssize(marchesWhere([&](Marching march) {
                 return march.owner == &player && march->purpose == Purpose::Lair && march.isAtTarget();
             })));
}

std::optional<Reason> whyNotMarch(const Player& player, const TroopCounts& troops) {
    if (!hasTroops(player, troops)) return Reason::NotFound;
    if (totalOf(troops) > marchSize(player) || armyCount(player) >= effect(player, "troop_march_count"))
        return Reason::Limit;
    return std::nullopt;
}

bool launch(Call& call, Player& player, const March& plan, const TroopCounts& troops) {
    const bool mayBeWonder = plan.purpose == Purpose::AttackWonder || plan.purpose == Purpose::DefendWonder;
    call.failure = troops.empty() ? Reason::Limit : whyNotMarch(player, troops);
    // The wonder's place is not a cell on the map, so marches there skip the check.
    if (!mayBeWonder && !isOnMap(plan.destination)) call.fail(Reason::OutOfRange);
    if (call.failure) return false;

    const Marching march = startMarch(player, plan, troops);
    updateArmyBadges(player);
    writeTroops(call.out, player);
    writeStatus(call.out, player, status::Armies);
    writeOrder(call.out, player, *march.order);
    return true;
}

void read(Reader& in, ArmyReference& army) {
    army.status = static_cast<ArmyStatus>(in.i32());
    // The fields that follow depend on the status, and reading others would shift the rest of the
    // request.
    if (army.status == ArmyStatus::Camped || army.status == ArmyStatus::InCity) read(in, army.cell);
    if (army.status != ArmyStatus::Marching) return;
    army.ownerId = in.i64();
    army.orderId = in.i32();
}

void writeArmy(Writer& out, const Player& viewer, Marching march) {
    // The viewer's share comes before the whole army: 100 and 300 for someone who sent 100 to a
    // rally of 300, or 0 and 300 for an onlooker.
    out.i32(totalOf(valueOf(march->troops, viewer.id))).i32(totalOf(*march.order->march));
    writeOrder(out.i32(strongholdLevel(*march.owner)).i32(ArmyStatus::Marching), *march.owner, *march.order);
}

void writeArmies(Writer& out, const Player& viewer, const std::vector<Marching>& marches) {
    out.count(marches.size());
    for (const Marching march : marches) writeArmy(out, viewer, march);
}

} // namespace standin
