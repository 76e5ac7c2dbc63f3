/*
 * Decodes an ally's order with the reader for help requests and only keeps it; nothing is merged
 * into the player's own orders here.
 */
#pragma once

#include "protocol/pushes/GamePush.h"

/// An ally asks for help with an order.
class ProtocolNotifyOrderForHelp final : public GamePush {
public:
    explicit ProtocolNotifyOrderForHelp(YkSocketBuffer* buffer) : GamePush(MessageId::NotifyOrderForHelp, buffer) {}

    void onDecodeSuccess() override { m_order = PendingOrder::createAllyHelpFromBuffer(getResponseBuffer()); }

    PendingOrder* getPendingOrder() const { return m_order; }

private:
    Ref<PendingOrder> m_order;
};
