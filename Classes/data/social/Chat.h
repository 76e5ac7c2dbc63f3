#pragma once
/// One chat line, and the count of lines that the player has not looked at yet.

#include "engine/core/Object.h"

#include <string>

class Player;
class YkSocketBuffer;

class Chat final : public Object {
public:
    Chat() = default;
    Chat(Player* sender, std::string text);

    void decode(YkSocketBuffer* buffer);

    Player* getPlayer() const;
    const std::string& getText() const { return m_text; }
    /// The sender's nickname and the text, as the chat strip shows them.
    std::string getCompleteText() const;

    static int getUnreadChatCount() { return s_unreadChatCount; }
    static void increaseUnreadChatCount() { ++s_unreadChatCount; }
    static void resetUnreadChatCount() { s_unreadChatCount = 0; }

private:
    static inline int s_unreadChatCount = 0;

    Ref<Player> m_sender;
    std::string m_text;
};
