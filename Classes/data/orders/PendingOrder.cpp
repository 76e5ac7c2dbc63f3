/*
 * Creates orders from the network buffer and keeps the data that all of them share. The three
 * buffer factories differ only in the decode method they hand to readOrder, which reads the type,
 * creates the matching subclass and lets it read the rest. Times are stored as a completion moment
 * plus a total duration, so remaining and elapsed time are worked out from the clock at each call.
 */
#include "data/orders/PendingOrder.h"

#include "data/Arithmetic.h"
#include "data/orders/CityOrders.h"
#include "data/orders/PendingOrderTroopMarch.h"
#include "data/player/Player.h"
#include "data/text/Phrases.h"
#include "engine/core/Log.h"
#include "yk/network/YkSocketBuffer.h"

namespace {

// The member pointer names a virtual method, so the call through it still reaches the subclass's
// own override.
Ref<PendingOrder> readOrder(YkSocketBuffer* buffer, void (PendingOrder::*decodeForm)(YkSocketBuffer*)) {
    const int type = buffer->readInt();
    // The type must be checked before use, because a failed read leaves no meaningful number to
    // create an order from.
    if (buffer->isBad()) return nullptr;

    Ref<PendingOrder> order = PendingOrder::createByType(static_cast<OrderType>(type));
    if (!order) {
        logLine("wrong pending order type:%d", type);
        buffer->markBad();
        return nullptr;
    }
    (*order.*decodeForm)(buffer);
    // An order whose fields were cut short is dropped whole, so callers get either a fully read
    // order or null.
    return buffer->isBad() ? nullptr : order;
}

} // namespace

Ref<PendingOrder> PendingOrder::createFromBuffer(YkSocketBuffer* buffer) {
    return readOrder(buffer, &PendingOrder::decode);
}

Ref<PendingOrder> PendingOrder::createCompleteFromBuffer(YkSocketBuffer* buffer) {
    return readOrder(buffer, &PendingOrder::decodeComplete);
}

Ref<PendingOrder> PendingOrder::createAllyHelpFromBuffer(YkSocketBuffer* buffer) {
    return readOrder(buffer, &PendingOrder::decodeAllyHelp);
}

Ref<PendingOrder> PendingOrder::createByType(OrderType type) {
    switch (type) {
    case OrderType::Building: return makeRef<PendingOrderBuilding>();
    case OrderType::Research: return makeRef<PendingOrderResearch>();
    case OrderType::TroopTrain: return makeRef<PendingOrderTroopTrain>();
    case OrderType::TroopMarch: return makeRef<PendingOrderTroopMarch>();
    }
    // Reached by numbers outside the enum, which readOrder can pass in since it casts whatever the
    // wire holds.
    return nullptr;
}

Ref<PendingOrder> PendingOrder::clone() const {
    Ref<PendingOrder> order = createByType(m_type);
    // The new order has the same type as this one, so the subclass's copy takes over its special
    // fields too.
    order->copy(this);
    return order;
}

void PendingOrder::decode(YkSocketBuffer* buffer) {
    m_id = buffer->readInt();
    // The wire carries a span of time, which becomes a moment here; getTimeRemain turns it back
    // into a span.
    m_timeComplete = timeAfter(buffer->readLongLong());
    m_duration = saturated(buffer->readLongLong());
    m_isAlreadyForHelp = buffer->readFlag();
}

void PendingOrder::decodeComplete(YkSocketBuffer* buffer) {
    m_id = buffer->readInt();
}

void PendingOrder::decodeAllyHelp(YkSocketBuffer* buffer) {
    m_id = buffer->readInt();
    decodePlayer(buffer);
    m_helpCount = buffer->readInt();
    m_helpMax = buffer->readInt();
}

void PendingOrder::decodePlayer(YkSocketBuffer* buffer) {
    m_player = makeRef<Player>();
    m_player->decodeBasic(buffer);
}

// m_type is left alone, since it belongs to the concrete class. The player is shared with the
// other order, not duplicated.
void PendingOrder::copy(const PendingOrder* other) {
    m_id = other->m_id;
    m_timeComplete = other->m_timeComplete;
    m_duration = other->m_duration;
    m_isAlreadyForHelp = other->m_isAlreadyForHelp;
    m_player = other->m_player;
    m_helpCount = other->m_helpCount;
    m_helpMax = other->m_helpMax;
}

Player* PendingOrder::getPlayer() const {
    return m_player;
}

int64_t PendingOrder::getTimeRemain() const {
    return timeUntil(m_timeComplete);
}

int64_t PendingOrder::getTimeElapsed() const {
    // With a duration of 600 and 450 left this gives 150. As the remaining time stops at 0, the
    // result stops at the full duration.
    return m_duration - getTimeRemain();
}

std::string PendingOrder::getTimeText() const {
    return clockText(getTimeRemain());
}

std::string PendingOrder::getFullText() const {
    return getContentText() + " " + getTimeText();
}
