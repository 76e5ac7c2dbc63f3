/*
 * Writes a recipient id, a title and a text, in that order, and reads nothing from the reply.
 */
#pragma once

#include "protocol/Blocks.h"

/// Sends a mail to a player or, without a recipient, to the alliance.
class ProtocolSendMail final : public YkProtocolResponse {
public:
    ProtocolSendMail(Player* recipient, std::string title, std::string content)
        : YkProtocolResponse(MessageId::SendMail), m_recipient(recipient), m_title(std::move(title)),
          m_content(std::move(content)) {}

    void encode() override {
        YkProtocol::encode();
        YkSocketBuffer* request = getRequestBuffer();
        // A null recipient goes out as id -1, which selects the alliance. Title and content follow
        // in the same way for both cases.
        request->writeLongLong(m_recipient ? m_recipient->getID() : -1);
        request->writeString(m_title);
        request->writeString(m_content);
    }

private:
    Ref<Player> m_recipient;
    std::string m_title;
    std::string m_content;
};
