/*
 * Sends the id of a mail, then applies the notices in the reply and keeps them for the caller.
 */
#pragma once

#include "data/social/Mail.h"
#include "protocol/Blocks.h"

/// Takes the reward that a mail carries.
class ProtocolClaimMailReward final : public YkProtocolResponse {
public:
    explicit ProtocolClaimMailReward(Mail* mail) : YkProtocolResponse(MessageId::ClaimMailReward), m_mail(mail) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeLongLong(m_mail->getId());
    }
    void onDecodeSuccess() override { m_notices = applyNotices(getResponseBuffer()); }

    Mail* getMail() const { return m_mail; }
    // `encode` takes the id from this mail, so a change has to come before it to affect the
    // request.
    void setMail(Mail* mail) { m_mail = mail; }
    NoticeGroup* getNoticeGroup() const { return m_notices; }
    void setNoticeGroup(NoticeGroup* notices) { m_notices = notices; }

private:
    Ref<Mail> m_mail;
    Ref<NoticeGroup> m_notices;
};
