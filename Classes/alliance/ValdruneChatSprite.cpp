/*
 * Runs the chat strip: a button with an unread count, and a ticker that scrolls the latest kingdom
 * and alliance lines in turn. Pushes, chat queries and some other replies reach
 * ValdruneChatSprite, which picks the line to show and hands it to ValdruneChatBgSprite. The
 * ticker keeps one text for each conversation and loops until both are empty. The unread count is
 * static in Chat, so it does not depend on the strip's lifetime. The button just sends a query,
 * and the panel opens when the reply arrives.
 */
#include "alliance/ValdruneChatSprite.h"

#include "alliance/ChatContainer.h"
#include "alliance/ValdruneChatPanel.h"
#include "data/social/ChatChannelCache.h"
#include "engine/scene/Actions.h"
#include "protocol/account/ProtocolLogin.h"
#include "protocol/account/ProtocolPlayerChangeNickname.h"
#include "protocol/chat/ProtocolQueryChat.h"
#include "protocol/chat/ProtocolSelectChatChannel.h"
#include "protocol/contacts/ProtocolAddContact.h"
#include "protocol/pushes/ProtocolNotifyChat.h"
#include "shell/Panels.h"
#include "shell/Requests.h"
#include "shell/widgets/CircleNumSprite.h"

namespace {

bool isPanelOpen() {
    const YkMainLayer* scene = YkMainLayer::currentMainLayer();
    return scene && scene->getChildByTag(ValdruneChatPanel::kTag);
}

} // namespace

// The ticker

ValdruneChatBgSprite* ValdruneChatBgSprite::create(const Rect& bounds, Node* parent) {
    return ui::addPassive<ValdruneChatBgSprite>(parent, bounds);
}

bool ValdruneChatBgSprite::init() {
    ui::panel(this, ui::kHudSkin);
    return true;
}

// A new text is shown at once, even if another is still scrolling. An empty text clears its
// conversation's line and lets the other one take over.
void ValdruneChatBgSprite::refreshChatMessage(const std::string& text, bool isAlliance) {
    lineOf(isAlliance) = text;
    if (!text.empty()) m_isAllianceNext = isAlliance;
    loopChatMessage();
}

void ValdruneChatBgSprite::loopChatMessage() {
    if (m_label) std::exchange(m_label, nullptr)->removeFromParent();
    // If the line whose turn it is has no text, the other one is taken. If that is empty too, the
    // loop ends here until refreshChatMessage() starts it again.
    if (lineOf(m_isAllianceNext).empty()) m_isAllianceNext = !m_isAllianceNext;
    const std::string& text = lineOf(m_isAllianceNext);
    if (text.empty()) return;

    m_label = ui::label(this, text, 0.5f, {0, 0.5f, 0, 1}, {.color = m_isAllianceNext ? ui::kGold : colors::kWhite});
    const float window = getContentSize().width;
    const float width = m_label->getContentSize().width;
    ui::setLeft(m_label, window);
    // With a window of 300 and a text of 200, the left edge starts at 300, moves by -285 to 15,
    // rests there, then moves by -215 to -200, where the text has just left the window. The last
    // move lasts (200 + 300) * 0.01 = 5, so longer texts get more time.
    m_label->runAction(act::sequence({
        act::moveBy(0.3f, {-0.95f * window, 0}),
        act::delay(1),
        act::moveBy((width + window) * 0.01f, {-width - 0.05f * window, 0}),
        act::call([this] { loopChatEnd(); }),
    }));
}

// Passes the turn to the other conversation. If that has no text, loopChatMessage() turns back and
// the same line repeats.
void ValdruneChatBgSprite::loopChatEnd() {
    m_isAllianceNext = !m_isAllianceNext;
    loopChatMessage();
}

// The strip

ValdruneChatSprite* ValdruneChatSprite::create(const Rect& bounds, Node* parent) {
    return ui::addPassive<ValdruneChatSprite>(parent, bounds);
}

bool ValdruneChatSprite::init() {
    setTag(kTag);
    const float button = ui::widthOf(this, "button_chat.png", 1.1f);
    m_ticker = ValdruneChatBgSprite::create(ui::fromLeft(button - 0.03f, 0.5f, 1 - button, 1), this);
    ui::imageButton(this, "button_chat.png", ui::fromLeft(0, 0.5f, button, 1.1f), [this] { buttonTouchCallback(); });
    const Rect badge = ui::shapeOf(this, "bg_red_circle.png", {0.2f * button, 0.7624f}, 0.792f);
    m_badge = CircleNumSprite::create(Chat::getUnreadChatCount(), badge, this);
    return true;
}

// Null clears the conversation's line, whereas a chat from a blocked player leaves the ticker as
// it is.
void ValdruneChatSprite::refreshChatMessage(Chat* chat, bool isAlliance) {
    m_lastChat = chat;
    m_isLastChatAlliance = isAlliance;
    if (chat && isFromBlockedPlayer(chat)) return;
    m_ticker->refreshChatMessage(chat ? chat->getCompleteText() : "", isAlliance);
}

void ValdruneChatSprite::buttonTouchCallback() {
    sendRequest<ProtocolQueryChat>(ChatChannelCache::getInstance()->getIsLastChatAlliance(), false);
}

bool ValdruneChatSprite::onReceiveNetNotify(YkProtocol* push) {
    const auto* said = push->as<ProtocolNotifyChat>();
    Chat* chat = said ? said->getChat() : nullptr;
    if (!chat) return false;
    refreshChatMessage(chat, said->getIsAllianceChat());
    // A chat counts as unread if the panel is closed and it comes from a player who is not
    // blocked. Chats without a player are shown but not counted.
    if (!isPanelOpen() && chat->getPlayer() && !isFromBlockedPlayer(chat)) Chat::increaseUnreadChatCount();
    m_badge->setNum(Chat::getUnreadChatCount());
    return false;
}

bool ValdruneChatSprite::onReceiveNetResponse(YkProtocol* reply) {
    // This stands before the success check because a failed chat query needs handling too.
    if (const auto* query = reply->as<ProtocolQueryChat>()) onChatsReceived(*query);
    if (!reply->succeeded()) return false;

    if (const auto* channel = reply->as<ProtocolSelectChatChannel>()) {
        const auto& chats = channel->getChatArray();
        // The last chat of the array goes to the ticker. Channels belong to the kingdom's
        // conversation, hence the `false`, and an empty channel clears that line.
        refreshChatMessage(chats.empty() ? nullptr : chats.back().get(), false);
    } else if (const auto* contact = reply->as<ProtocolAddContact>(); contact && !contact->getIsFriend()) {
        // The line is cleared if the last chat came from the player just blocked.
        if (m_lastChat && isFromBlockedPlayer(m_lastChat)) refreshChatMessage(nullptr, m_isLastChatAlliance);
    } else if (const auto* rename = reply->as<ProtocolPlayerChangeNickname>()) {
        if (Player::isSignedIn(rename->getTarget())) onRenamed(rename->getNickname());
    } else if (const auto* login = reply->as<ProtocolLogin>(); login && login->getIsRelogin()) {
        showLastChatsOfPlayer();
    }
    return false;
}

void ValdruneChatSprite::onChatsReceived(const ProtocolQueryChat& query) {
    const auto& chats = query.getChatArray();
    if (query.succeeded() && !chats.empty()) refreshChatMessage(chats.back(), query.getIsAllianceChat());
    // A switch comes from a tab of the open panel, which handles the reply itself, so the ticker's
    // update is enough here.
    if (query.getIsSwitching()) return;

    if (query.succeeded()) {
        showPopup(ValdruneChatPanel::create(chats, query.getChannelId(), query.getNeedSelectChannel()));
        Chat::resetUnreadChatCount();
        m_badge->setNum(0);
    } else if (query.failedWith(Reason::NotFound)) { // The player has left the alliance.
        // Going back to the kingdom makes the next tap on the button ask for a conversation that
        // the player can still read. The alliance's line is cleared with it.
        ChatChannelCache::getInstance()->setIsLastChatAlliance(false);
        refreshChatMessage(nullptr, true);
    }
}

// The chat holds its own player object, so the new name is written there before the line is
// composed again. Last chats by others are left alone.
void ValdruneChatSprite::onRenamed(const std::string& nickname) {
    if (!m_lastChat || !Player::isSignedIn(m_lastChat->getPlayer())) return;
    m_lastChat->getPlayer()->setNickName(nickname);
    refreshChatMessage(m_lastChat, m_isLastChatAlliance);
}

// If both chats exist, the alliance's comes second, so it is the one that scrolls first and is
// remembered as the last.
void ValdruneChatSprite::showLastChatsOfPlayer() {
    if (Chat* chat = ownPlayer()->getLastKingdomChat()) refreshChatMessage(chat, false);
    if (Chat* chat = ownPlayer()->getLastAllianceChat()) refreshChatMessage(chat, true);
}
