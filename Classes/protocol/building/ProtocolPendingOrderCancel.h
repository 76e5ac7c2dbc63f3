/*
 * Sends the order's id and, on success, removes the order with that id from the player.
 */
#pragma once

#include "protocol/Blocks.h"

/// Cancels a timed order.
class ProtocolPendingOrderCancel final : public YkProtocolResponse {
public:
    explicit ProtocolPendingOrderCancel(PendingOrder* order)
        : YkProtocolResponse(MessageId::PendingOrderCancel), m_order(order) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeInt(m_order->getId());
    }
    void onDecodeSuccess() override { ownPlayer()->removePendingOrder(m_order->getId()); }

    PendingOrder* getPendingOrder() const { return m_order; }

private:
    // Keeps the order available to `getPendingOrder` after the player's list has dropped it.
    Ref<PendingOrder> m_order;
};
