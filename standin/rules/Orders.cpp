/*
 * Keeps each player's timed orders and ends them when their time is up. Modules register callbacks
 * for each order type; the code here handles the list, the alarms and the pushes. Starting an
 * order or moving its end sets an alarm, and the alarm completes the order if it is still there
 * and due. Completing hands the result to the module's callback, while cancelling pays its refund.
 */
#include "standin/rules/Orders.h"

#include "standin/core/Clock.h"
#include "standin/core/Server.h"
#include "standin/rules/Players.h"
#include "standin/rules/Records.h"
#include "standin/state/State.h"

#include <algorithm>

namespace standin {
namespace {

constexpr const char* kOrderDue = "order due";

// Looking up a type that nobody has defined adds an entry with null callbacks, which the callers
// treat as their default case.
std::map<OrderType, OrderKind> s_kinds;

// The order is looked up by id because it may have gone or moved since the alarm was set. If its
// end has moved from 60 to 90 seconds, an alarm that rings at 60 does nothing.
void orderDue(PlayerId playerId, std::int64_t orderId) {
    Player* player = findPlayer(playerId);
    const Order* order = player ? findOrder(*player, static_cast<int>(orderId)) : nullptr;
    if (order && order->end <= now()) completeOrder(*player, *order);
}

} // namespace

void defineOrders(OrderType type, OrderKind kind) {
    s_kinds[type] = kind;
    onAlarm(kOrderDue, orderDue);
}

Order& startOrder(Player& player, OrderType type, int target, int amount, Millis duration) {
    duration = std::max<Millis>(0, duration);
    Order& order = player.orders.emplace_back(
        Order{.id = newId(), .type = type, .target = target, .amount = amount, .duration = duration});
    setOrderEnd(player, order, now() + duration);
    return order;
}

// An end in the past becomes now. The duration stays as it was at the start, so writeOrder() still
// sends the full length after a speed-up.
void setOrderEnd(Player& player, Order& order, Millis end) {
    order.end = std::max(end, now());
    setAlarm(order.end, kOrderDue, player.id, order.id);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the caller's order may be the one that is removed
void completeOrder(Player& player, Order order) {
    // The order leaves the list before its callback runs, so the callback can start a new order
    // without finding the finished one.
    removeOrder(player, order.id);
    Writer body;
    if (const auto complete = s_kinds[order.type].complete) complete(body.i32(order.type).i32(order.id), player, order);
    push(player, Push::OrderComplete, body);
}

// A refusal changes nothing. The removal comes last because `order` may refer to the entry in the
// list, which the refund still has to read.
bool cancelOrder(Player& player, const Order& order) {
    const auto refund = s_kinds[order.type].refund;
    if (!refund) return false;
    Notices notices(player);
    for (const Cost& cost : refund(order)) notices.add(cost.code, cost.amount);
    notices.push();
    removeOrder(player, order.id);
    return true;
}

void removeOrder(Player& player, int orderId) {
    std::erase_if(player.orders, [&](const Order& order) { return order.id == orderId; });
}

Order* findOrder(Player& player, int orderId) {
    const auto found = std::ranges::find(player.orders, orderId, &Order::id);
    return found == player.orders.end() ? nullptr : &*found;
}

Order* findOrder(Player& player, OrderType type) {
    const auto found = std::ranges::find(player.orders, type, &Order::type);
    return found == player.orders.end() ? nullptr : &*found;
}

bool applySpeedUp(Player& player, Order& order, const Element& item) {
    if (const auto speedUp = s_kinds[order.type].speedUp) return speedUp(player, order, item);
    if (item.text("type") != "time") return false;
    // Taking 15 minutes off an order with 10 left makes it due now; the surplus is lost.
    setOrderEnd(player, order, order.end - item.number("param"));
    return true;
}

void writeOrder(Writer& out, const Player& player, const Order& order) {
    // The end goes out as time left, not as a point in time. The order of these fields is the wire
    // format.
    out.i32(order.type).i32(order.id).i64(timeUntil(order.end)).i64(order.duration).flag(order.askedForHelp);
    if (const auto writeFields = s_kinds[order.type].writeFields)
        writeFields(out, player, order);
    else
        out.i32(order.target).i32(order.amount);
}

void pushOrderChange(const Player& player, const Order& order) {
    Writer body;
    writeOrder(body, player, order);
    push(player, Push::OrderChange, body);
}

void writeHelpRequest(Writer& out, const Player& owner, const Order& order) {
    writeBasic(out.i32(order.type).i32(order.id), owner);
    out.count(order.helpers.size()).i32(kHelpsPerOrder);
    // Only these two types carry a target and an amount, so a reader must look at the type to know
    // where the form ends.
    if (order.type == OrderType::Building || order.type == OrderType::Research) out.i32(order.target).i32(order.amount);
}

} // namespace standin
