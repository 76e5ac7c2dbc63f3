#pragma once
/// Timed orders. The client ends none by itself: it waits for the push that is sent when the time is up.

#include "standin/rules/Goods.h"

namespace standin {

/// What the module that owns a type of order does with it.
struct OrderKind {
    /// Applies the result and writes the completion push from after the order's id. The order is out of the list.
    void (*complete)(Writer& out, Player& player, const Order& order);
    /// Writes the full form from after the fields that all orders have. Null: target and amount.
    void (*writeFields)(Writer& out, const Player& player, const Order& order) = nullptr;
    /// Applies a speed-up item, or returns false if it does not fit. Null: a "time" item takes its time off the end.
    bool (*speedUp)(Player& player, Order& order, const Element& item) = nullptr;
    /// What cancelling gives back. Null: the order cannot be cancelled.
    Costs (*refund)(const Order& order) = nullptr;
};
void defineOrders(OrderType type, OrderKind kind);

/// The reference lasts until the player's next order is started or ended.
Order& startOrder(Player& player, OrderType type, int target, int amount, Millis duration);
/// Moves the end. An order that is due by now completes right after the reply.
void setOrderEnd(Player& player, Order& order, Millis end);
/// Applies an order and pushes its completion, whether or not it is in the player's list.
void completeOrder(Player& player, Order order);
/// Removes an order and pushes its refund; false for one that cannot be cancelled.
bool cancelOrder(Player& player, const Order& order);
void removeOrder(Player& player, int orderId);

Order* findOrder(Player& player, int orderId);
Order* findOrder(Player& player, OrderType type);
bool applySpeedUp(Player& player, Order& order, const Element& item);

/// The full form, beginning with the type.
void writeOrder(Writer& out, const Player& player, const Order& order);
void pushOrderChange(const Player& player, const Order& order);

constexpr int kHelpsPerOrder = 5;
/// The form in which allies see a request for help.
void writeHelpRequest(Writer& out, const Player& owner, const Order& order);

} // namespace standin
