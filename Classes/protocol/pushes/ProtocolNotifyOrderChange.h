/*
 * Decodes an order, merges it into the player's orders and keeps the record that results.
 */
#pragma once

#include "protocol/Blocks.h"
#include "protocol/pushes/GamePush.h"

/// A timed order has begun or changed.
class ProtocolNotifyOrderChange final : public GamePush {
public:
    explicit ProtocolNotifyOrderChange(YkSocketBuffer* buffer) : GamePush(MessageId::NotifyOrderChange, buffer) {}

    void onDecodeSuccess() override {
        const Ref<PendingOrder> received = PendingOrder::createFromBuffer(getResponseBuffer());
        // Without an order, the getter stays null and the flag false.
        if (!received) return;
        m_order = mergeOrder(received);
        // mergeOrder may return a record that was held before; the order is new only if the
        // received object itself came back.
        m_isNewOrder = m_order.get() == received.get();
    }

    /// The record that the player holds.
    PendingOrder* getPendingOrder() const { return m_order; }
    bool getIsNewOrder() const { return m_isNewOrder; }

private:
    Ref<PendingOrder> m_order;
    bool m_isNewOrder = false;
};
