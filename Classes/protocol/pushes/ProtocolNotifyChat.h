/*
 * Reads a channel flag and one chat line, and stores the line on the player as the latest of its
 * channel.
 */
#pragma once

#include "data/social/Chat.h"
#include "protocol/Blocks.h"
#include "protocol/pushes/GamePush.h"

/// Someone has said a line.
class ProtocolNotifyChat final : public GamePush {
public:
    explicit ProtocolNotifyChat(YkSocketBuffer* buffer) : GamePush(MessageId::NotifyChat, buffer) {}

    void onDecodeSuccess() override {
        YkSocketBuffer* push = getResponseBuffer();
        push->readInto(m_isAllianceChat);
        m_line = readRecord<Chat>(push);
        // Without a whole line the player keeps the previous one, and `getChat()` returns null.
        if (!m_line) return;
        if (m_isAllianceChat) {
            ownPlayer()->setLastAllianceChat(m_line);
        } else {
            ownPlayer()->setLastKingdomChat(m_line);
        }
    }

    bool getIsAllianceChat() const { return m_isAllianceChat; }
    void setIsAllianceChat(bool isAllianceChat) { m_isAllianceChat = isAllianceChat; }
    Chat* getChat() const { return m_line; }
    // The line is held by reference count, so it is shared with the player.
    void setChat(Chat* line) { m_line = line; }

private:
    bool m_isAllianceChat = false;
    Ref<Chat> m_line;
};
