/*
 * Sends the order's id and records on the order itself that help was asked for. The reply's own
 * fields are not read.
 */
#pragma once

#include "protocol/Blocks.h"

/// Asks the alliance to help with a timed order.
class ProtocolPendingOrderForHelp final : public YkProtocolResponse {
public:
    explicit ProtocolPendingOrderForHelp(PendingOrder* order)
        : YkProtocolResponse(MessageId::PendingOrderForHelp), m_order(order) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeInt(m_order->getId());
    }
    void onDecodeSuccess() override { m_order->setIsAlreadyForHelp(true); }
    void onDecodeFailed() override {
        // The refusal is taken to mean that the player has no alliance, so the local id follows.
        if (failedWith(Reason::NoRight)) ownPlayer()->setAllianceId(Player::kNoAlliance);
        // Sets the same flag as a success.
        if (failedWith(Reason::Full)) m_order->setIsAlreadyForHelp(true);
    }

    PendingOrder* getPendingOrder() const { return m_order; }

private:
    Ref<PendingOrder> m_order;
};
