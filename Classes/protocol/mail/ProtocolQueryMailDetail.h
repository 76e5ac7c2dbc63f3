/*
 * Sends the mailbox and the mail's id, then reads the unread counts and the details of the mail.
 */
#pragma once

#include "data/social/Mail.h"
#include "protocol/Blocks.h"
#include "protocol/mail/MailBlocks.h"

/// Opens a mail: the reply fills in the given record.
class ProtocolQueryMailDetail final : public YkProtocolResponse, public WithUnreadCounts {
public:
    ProtocolQueryMailDetail(MailBoxType box, Mail* mail)
        : YkProtocolResponse(MessageId::QueryMailDetail), m_box(box), m_mail(mail) {}

    void encode() override {
        YkProtocol::encode();
        YkSocketBuffer* request = getRequestBuffer();
        request->writeInt(static_cast<int>(m_box));
        request->writeLongLong(m_mail->getId());
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        // Fills the caller's own record, so other holders of that mail see the details too. They
        // are read before the badge is set, which a bad reply leaves alone.
        readUnreadCounts(reply, [&] { m_mail->decodeDetail(reply); });
    }

    MailBoxType getMailBoxType() const { return m_box; }
    Mail* getMail() const { return m_mail; }

private:
    MailBoxType m_box;
    Ref<Mail> m_mail;
};
