#pragma once
/// The chat strip of a HUD: a button with the count of unread lines, and a ticker with the latest ones.

#include "shell/Screens.h"

class CircleNumSprite;
class ProtocolQueryChat;
class YkLabelTTF;

/// Slides the latest kingdom line and the latest alliance line through its window in turn.
class ValdruneChatBgSprite final : public YkNode {
public:
    static ValdruneChatBgSprite* create(const Rect& bounds, Node* parent);

    bool init() override;
    std::optional<Rect> getClipRect() const override { return getWorldBoundingBox(); }

    /// Replaces one of the two lines, which then comes at once. "" clears it.
    void refreshChatMessage(const std::string& text, bool isAlliance);

private:
    std::string& lineOf(bool isAlliance) { return isAlliance ? m_allianceText : m_kingdomText; }
    void loopChatMessage();
    void loopChatEnd();

    YkLabelTTF* m_label = nullptr;
    std::string m_kingdomText;
    std::string m_allianceText;
    bool m_isAllianceNext = false;
};

class ValdruneChatSprite final : public ChatStrip {
public:
    static constexpr int kTag = 700000;

    static ValdruneChatSprite* create(const Rect& bounds, Node* parent);

    bool init() override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    bool onReceiveNetNotify(YkProtocol* push) override;

    void refreshChatMessage(Chat* chat, bool isAlliance) override;

private:
    void buttonTouchCallback();
    void onChatsReceived(const ProtocolQueryChat& query);
    void onRenamed(const std::string& nickname);
    void showLastChatsOfPlayer();

    ValdruneChatBgSprite* m_ticker = nullptr;
    CircleNumSprite* m_badge = nullptr;
    Ref<Chat> m_lastChat;
    bool m_isLastChatAlliance = false;
};
