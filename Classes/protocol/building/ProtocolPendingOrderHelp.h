/*
 * Sends the owner's id and the order's id, then reads two statuses and a reward. The order may be
 * null here, unlike in the other order messages, so code that touches it must check first.
 */
#pragma once

#include "protocol/Blocks.h"

/// Helps with an ally's order or, given none, with all that are listed.
class ProtocolPendingOrderHelp final : public YkProtocolResponse {
public:
    explicit ProtocolPendingOrderHelp(PendingOrder* order)
        : YkProtocolResponse(MessageId::PendingOrderHelp), m_order(order) {}

    void encode() override {
        YkProtocol::encode();
        YkSocketBuffer* request = getRequestBuffer();
        const Player* owner = m_order ? m_order->getPlayer() : nullptr;
        // An order without a player sends the same -1 as no order at all.
        request->writeLongLong(owner ? owner->getID() : -1);
        request->writeInt(idOf(m_order));
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        readStatuses(reply, 2);
        const Ref<Reward> reward = Reward::createFromBuffer(reply);
        // A reward of another type, or with an amount of 0, is read but not kept, so
        // `getRewardArray` stays empty.
        if (reward && reward->getType() == RewardType::Resource && reward->getDisplayAmount() > 0) m_rewards = {reward};
    }
    void onDecodeFailed() override {
        YkSocketBuffer* reply = getResponseBuffer();
        if (failedWith(Reason::NoRight)) ownPlayer()->setAllianceId(Player::kNoAlliance);
        // No count comes with this refusal, so the order is filled up locally: at 3 of 10 helps it
        // goes to 10.
        if (failedWith(Reason::Limit) && m_order) m_order->setHelpCount(m_order->getHelpMax());
        if (failedWith(Reason::Limit) || failedWith(Reason::NotFound)) readStatus(reply);
        if (failedWith(Reason::AlreadyDone)) readStatuses(reply, 2);
    }

    PendingOrder* getPendingOrder() const { return m_order; }
    /// The resource earned; empty if there was none.
    const std::vector<Ref<Reward>>& getRewardArray() const { return m_rewards; }

private:
    Ref<PendingOrder> m_order;
    std::vector<Ref<Reward>> m_rewards;
};
