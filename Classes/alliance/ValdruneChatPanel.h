#pragma once

#include "shell/ValdrunePopupLayer.h"
#include "shell/widgets/TabGroup.h"

class Chat;
class ChatContainer;
class ProtocolQueryChat;
class YkEditBox;
class YkScrollView;

/// The kingdom's or the alliance's conversation, and the line to join in with.
class ValdruneChatPanel final : public ValdrunePopupLayer {
public:
    static constexpr int kTag = 800000;
    using Chats = std::vector<Ref<Chat>>;

    static ValdruneChatPanel* create(const Chats& chats, int channelId, bool asksForChannel);
    ValdruneChatPanel(Chats chats, int channelId, bool asksForChannel);

    void initAsSubLayer() override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    bool onReceiveNetNotify(YkProtocol* push) override;

    /// The channel's button hides for an id that names no channel.
    void updateLanguage(int channelId, const Chats& chats);
    /// Shows these lines instead, without those of blocked players.
    void resetChat(Chats chats);

private:
    void onEnterEnd() override;

    void addTabs();
    void addInputBar();
    void langTouchCallback();
    void sendTouchCallback();
    bool onChatsReceived(const ProtocolQueryChat& query);

    Chats m_firstChats;
    int m_firstChannelId;
    bool m_asksForChannel;

    TabGroup m_tabs{TabGroup::Look{"bg_tab_gray.png", "bg_tab_brown.png"}};
    ButtonLabelTTF* m_channelButton = nullptr;
    YkEditBox* m_input = nullptr;
    YkScrollView* m_scrollView = nullptr;
    ChatContainer* m_list = nullptr;
};
