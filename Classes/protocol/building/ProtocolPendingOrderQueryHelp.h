#pragma once

#include "protocol/Blocks.h"
#include "protocol/WithUserObject.h"

/// Lists the orders that ask for help: the player's own, or the allies'.
class ProtocolPendingOrderQueryHelp final : public YkProtocolResponse, public WithUserObject {
public:
    ProtocolPendingOrderQueryHelp(bool isSelf, int mode)
        : YkProtocolResponse(MessageId::PendingOrderQueryHelp), m_isSelf(isSelf), m_mode(mode) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeFlag(m_isSelf);
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        reply->readList([&] {
            if (Ref<PendingOrder> order = PendingOrder::createAllyHelpFromBuffer(reply)) m_orders.push_back(order);
        });
    }
    void onDecodeFailed() override {
        if (failedWith(Reason::NoRight)) ownPlayer()->setAllianceId(Player::kNoAlliance);
    }

    bool getIsSelf() const { return m_isSelf; }
    /// Tells the screens which of them asked. Not sent.
    int getMode() const { return m_mode; }
    const std::vector<Ref<PendingOrder>>& getPendingOrderArray() const { return m_orders; }

private:
    bool m_isSelf;
    int m_mode;
    std::vector<Ref<PendingOrder>> m_orders;
};
