/*
 * Requests the lines of one of two chats, picked by a flag, and keeps the answer for the screens.
 * The reply opens with whether a channel must be chosen and with the channel id, and the lines
 * follow. Lines from players on the local block list are dropped before the getter hands the list
 * out.
 */
#pragma once

#include "data/social/Chat.h"
#include "protocol/Blocks.h"
#include "protocol/WithUserObject.h"

/// Reads the recent lines of the kingdom or the alliance chat.
class ProtocolQueryChat final : public YkProtocolResponse, public WithUserObject {
public:
    ProtocolQueryChat(bool isAllianceChat, bool isSwitching)
        : YkProtocolResponse(MessageId::QueryChat), m_isAllianceChat(isAllianceChat), m_isSwitching(isSwitching) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeFlag(m_isAllianceChat);
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        reply->readInto(m_needSelectChannel);
        reply->readInto(m_channelId);
        m_lines = readRecords<Chat>(reply);
        // The filter runs once, on arrival: a player who is blocked later still has lines in this
        // list.
        std::erase_if(m_lines,
                      [](const Chat* line) { return ownPlayer()->isPlayerIdBlocked(line->getPlayer()->getID()); });
    }

    bool getIsAllianceChat() const { return m_isAllianceChat; }
    /// Whether an open panel asked, to change its tab. Not sent.
    bool getIsSwitching() const { return m_isSwitching; }
    void setIsSwitching(bool isSwitching) { m_isSwitching = isSwitching; }
    bool getNeedSelectChannel() const { return m_needSelectChannel; }
    void setNeedSelectChannel(bool needSelectChannel) { m_needSelectChannel = needSelectChannel; }
    int getChannelId() const { return m_channelId; }
    void setChannelId(int channelId) { m_channelId = channelId; }
    /// Without the lines of blocked players.
    const std::vector<Ref<Chat>>& getChatArray() const { return m_lines; }

private:
    bool m_isAllianceChat;
    bool m_isSwitching;
    bool m_needSelectChannel = false;
    // Stays -1 until a reply or the setter supplies an id.
    int m_channelId = -1;
    std::vector<Ref<Chat>> m_lines;
};
