#pragma once

#include "protocol/Blocks.h"
#include "protocol/pushes/GamePush.h"

/// An ally has helped with one of the player's orders.
class ProtocolNotifyOrderHelp final : public GamePush {
public:
    explicit ProtocolNotifyOrderHelp(YkSocketBuffer* buffer) : GamePush(MessageId::NotifyOrderHelp, buffer) {}

    void onDecodeSuccess() override {
        YkSocketBuffer* push = getResponseBuffer();
        const Ref<PendingOrder> received = PendingOrder::createFromBuffer(push);
        m_helper = readRecord(push, &Player::decodeBasic);
        if (!push->isBad()) m_order = mergeOrder(received);
    }

    /// The record that the player holds.
    PendingOrder* getPendingOrder() const { return m_order; }
    Player* getPlayer() const { return m_helper; }

private:
    Ref<PendingOrder> m_order;
    Ref<Player> m_helper;
};
