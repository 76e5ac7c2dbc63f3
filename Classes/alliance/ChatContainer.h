#pragma once
/// The lines of the chat panel.

#include "data/social/Chat.h"
#include "yk/ui/YkNode.h"

#include <vector>

class YkScrollView;

bool isFromBlockedPlayer(const Chat* chat);

/// One line: who said it, and what. It grows downwards to hold its text.
class ChatContainerItem final : public YkNode {
public:
    static ChatContainerItem* create(Chat* chat, const Rect& bounds, int touchPriority, Node* parent);
    explicit ChatContainerItem(Chat* chat) : m_chat(chat) {}

    bool init() override;

private:
    void addSender(float left);
    void lineTouchCallback();

    Ref<Chat> m_chat;
};

/// The content of a scroll view: lines from the oldest down to the newest, and at least as high as the view.
class ChatContainer final : public YkNode {
public:
    static constexpr size_t kLineLimit = 12;

    /// Becomes the view's container, scrolled to the newest line.
    static ChatContainer* create(const std::vector<Ref<Chat>>& chats, YkScrollView* view);
    ChatContainer(std::vector<Ref<Chat>> chats, YkScrollView* view) : m_chats(std::move(chats)), m_view(view) {}

    const std::vector<Ref<Chat>>& getChatArray() const { return m_chats; }
    /// Drops the oldest lines beyond the limit.
    void addChat(Chat* chat);
    bool isDragged() const;

private:
    void refresh();

    std::vector<Ref<Chat>> m_chats;
    /// Those of the first chats. Only a new line has to be built, however many arrive in a second.
    std::vector<ChatContainerItem*> m_items;
    YkScrollView* m_view;
};
