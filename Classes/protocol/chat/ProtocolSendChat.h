#pragma once

#include "data/social/ChatChannelCache.h"
#include "protocol/Blocks.h"
#include "yk/util/Utils.h"

/// Says a line in the conversation last looked at. It comes back as a push.
class ProtocolSendChat final : public YkProtocolResponse {
public:
    explicit ProtocolSendChat(std::string text) : YkProtocolResponse(MessageId::SendChat), m_text(std::move(text)) {}

    void encode() override {
        YkProtocol::encode();
        YkSocketBuffer* request = getRequestBuffer();
        request->writeFlag(ChatChannelCache::getInstance()->getIsLastChatAlliance());
        request->writeString(m_text);
    }
    void onDecodeSuccess() override { ownPlayer()->setLastChatTime(Utils::currentTimeMillis()); }
    void onDecodeFailed() override {
        if (failedWith(Reason::NoRight)) getResponseBuffer()->readInto(m_levelMin);
    }

    /// After `Reason::NoRight`, the stronghold level that chatting takes.
    int getChatStrongholdLevelMin() const { return m_levelMin; }

private:
    std::string m_text;
    int m_levelMin = 0;
};
