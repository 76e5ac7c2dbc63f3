/*
 * Asks the server to delete one mail, named by its box and id, and takes the new unread counts
 * from the reply. The mail is not removed from a local list here.
 */
#pragma once

#include "data/social/Mail.h"
#include "protocol/Blocks.h"
#include "protocol/mail/MailBlocks.h"

/// Deletes a mail.
class ProtocolRemoveMail final : public YkProtocolResponse, public WithUnreadCounts {
public:
    ProtocolRemoveMail(Mail* mail, MailBoxType box)
        : YkProtocolResponse(MessageId::RemoveMail), m_mail(mail), m_box(box) {}

    void encode() override {
        YkProtocol::encode();
        YkSocketBuffer* request = getRequestBuffer();
        request->writeInt(static_cast<int>(m_box));
        request->writeLongLong(m_mail->getId());
    }
    void onDecodeSuccess() override { readUnreadCounts(getResponseBuffer()); }

    Mail* getMail() const { return m_mail; }

private:
    // Held until the reply, when `getMail()` still names the mail.
    Ref<Mail> m_mail;
    MailBoxType m_box;
};
