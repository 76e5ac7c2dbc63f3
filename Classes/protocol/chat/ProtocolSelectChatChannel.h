/*
 * Asks for a channel by its id and takes over the id and the lines that the reply returns.
 */
#pragma once

#include "data/social/Chat.h"
#include "protocol/Blocks.h"

/// Moves to another channel of the kingdom chat and reads its recent lines.
class ProtocolSelectChatChannel final : public YkProtocolResponse {
public:
    explicit ProtocolSelectChatChannel(int channelId)
        : YkProtocolResponse(MessageId::SelectChatChannel), m_channelId(channelId) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeInt(m_channelId);
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        // The server's id replaces the requested one. If 3 was asked for and the reply says 5, the
        // getter returns 3 before this point and 5 after it.
        reply->readInto(m_channelId);
        m_lines = readRecords<Chat>(reply);
    }

    int getChatChannelId() const { return m_channelId; }
    void setChatChannelId(int channelId) { m_channelId = channelId; }
    const std::vector<Ref<Chat>>& getChatArray() const { return m_lines; }
    void setChatArray(std::vector<Ref<Chat>> lines) { m_lines = std::move(lines); }

private:
    int m_channelId;
    std::vector<Ref<Chat>> m_lines;
};
