/*
 * Sends the way of payment as a flag and, on success, applies the notices and then the status from
 * the reply.
 */
#pragma once

#include "protocol/Blocks.h"

/// Takes the extra chips on offer, for gold or for having watched an ad.
class ProtocolClaimSpecialOnlineReward final : public YkProtocolResponse {
public:
    explicit ProtocolClaimSpecialOnlineReward(bool byAd)
        : YkProtocolResponse(MessageId::ClaimSpecialOnlineReward), m_byAd(byAd) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeFlag(m_byAd);
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        m_notices = applyNotices(reply);
        readStatus(reply);
    }
    void onDecodeFailed() override {
        // After `Reason::NotEnough` the reply still carries a status; for other reasons nothing is
        // read from it.
        if (failedWith(Reason::NotEnough)) readStatus(getResponseBuffer());
    }

    NoticeGroup* getNoticeGroup() const { return m_notices; }

private:
    bool m_byAd;
    Ref<NoticeGroup> m_notices;
};
