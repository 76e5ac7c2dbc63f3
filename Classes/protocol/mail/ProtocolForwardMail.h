/*
 * Sends the mailbox, the mail, the recipient and the note, in that order. It doesn't override the
 * decoding of replies, so nothing is kept from the answer here.
 */
#pragma once

#include "data/social/Mail.h"
#include "protocol/Blocks.h"
#include "protocol/mail/MailBlocks.h"

/// Passes a mail on, with a note.
class ProtocolForwardMail final : public YkProtocolResponse {
public:
    ProtocolForwardMail(MailBoxType box, Mail* mail, Player* recipient, std::string text)
        : YkProtocolResponse(MessageId::ForwardMail), m_box(box), m_mail(mail), m_recipient(recipient),
          m_text(std::move(text)) {}

    void encode() override {
        YkProtocol::encode();
        YkSocketBuffer* request = getRequestBuffer();
        request->writeInt(static_cast<int>(m_box));
        // The mail and the recipient go out as ids, so both must be set when the request is
        // encoded.
        request->writeLongLong(m_mail->getId());
        request->writeLongLong(m_recipient->getID());
        request->writeString(m_text);
    }

private:
    MailBoxType m_box;
    Ref<Mail> m_mail;
    Ref<Player> m_recipient;
    std::string m_text;
};
