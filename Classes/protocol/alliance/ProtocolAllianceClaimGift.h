/*
 * Sends the gift's id and, on success, updates the gift and alliance objects it was given, while
 * the rewards and notices stay in the request for the caller.
 */
#pragma once

#include "data/social/Alliance.h"
#include "protocol/Blocks.h"

/// Opens one of the alliance's gifts.
class ProtocolAllianceClaimGift final : public YkProtocolResponse {
public:
    ProtocolAllianceClaimGift(Alliance* alliance, AllianceGift* gift)
        : YkProtocolResponse(MessageId::AllianceClaimGift), m_alliance(alliance), m_gift(gift) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeInt(m_gift->getId());
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        // Marked before anything is read, since the success alone settles it; the fields below
        // must be read in this order.
        m_gift->setIsClaimed(true);
        m_alliance->decodeStatus(reply);
        readField(reply, m_alliance, &Alliance::setGiftLevel);
        readField(reply, m_alliance, &Alliance::setGiftExp);
        m_rewards = Reward::createListFromBuffer(reply);
        m_notices->decode(reply);
    }
    void onDecodeFailed() override {
        // A refusal can still correct a stale gift: one claimed before is marked claimed.
        if (failedWith(Reason::AlreadyDone)) m_gift->setIsClaimed(true);
        if (failedWith(Reason::Limit)) m_gift->setTimeRemain(0); // It has expired.
    }

    AllianceGift* getGift() const { return m_gift; }
    const std::vector<Ref<Reward>>& getRewardArray() const { return m_rewards; }
    NoticeGroup* getNoticeGroup() const { return m_notices; }

private:
    Ref<Alliance> m_alliance;
    Ref<AllianceGift> m_gift;
    std::vector<Ref<Reward>> m_rewards;
    // Made with the request, so getNoticeGroup has an object to return even before a reply.
    Ref<NoticeGroup> m_notices = makeRef<NoticeGroup>();
};
