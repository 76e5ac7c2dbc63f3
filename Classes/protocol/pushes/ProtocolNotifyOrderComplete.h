#pragma once

#include "protocol/pushes/GamePush.h"

/// A timed order has ended: one of the player's, or a march that the map shows.
class ProtocolNotifyOrderComplete final : public GamePush {
public:
    explicit ProtocolNotifyOrderComplete(YkSocketBuffer* buffer) : GamePush(MessageId::NotifyOrderComplete, buffer) {}

    void onDecodeSuccess() override;

    PendingOrder* getPendingOrder() const { return m_order; }

private:
    Ref<PendingOrder> m_order;
};
