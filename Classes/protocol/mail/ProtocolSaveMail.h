/*
 * Asks the server to save one mail, named by its box and its id. No reply field is read here, so
 * success changes nothing in this class and `getMail()` tells which mail it was about.
 */
#pragma once

#include "data/social/Mail.h"
#include "protocol/Blocks.h"
#include "protocol/mail/MailBlocks.h"

/// Keeps a mail among the saved ones.
class ProtocolSaveMail final : public YkProtocolResponse {
public:
    ProtocolSaveMail(Mail* mail, MailBoxType box) : YkProtocolResponse(MessageId::SaveMail), m_mail(mail), m_box(box) {}

    void encode() override {
        YkProtocol::encode();
        YkSocketBuffer* request = getRequestBuffer();
        request->writeInt(static_cast<int>(m_box));
        request->writeLongLong(m_mail->getId());
    }

    Mail* getMail() const { return m_mail; }

private:
    Ref<Mail> m_mail;
    MailBoxType m_box;
};
