/*
 * Shows one conversation at a time, the kingdom's or the alliance's, with tabs to switch and a bar
 * to write in. Which one is showing is kept in ChatChannelCache and not in the panel, so it
 * outlives the panel and also decides what ValdruneChatSprite asks for when it opens the next one.
 * A tab or channel changes when the server's reply arrives. Every change of conversation goes
 * through updateLanguage() and resetChat(), which rebuild the list, while single new lines are
 * appended from pushes.
 */
#include "alliance/ValdruneChatPanel.h"

#include "alliance/ChatContainer.h"
#include "alliance/ChatPopups.h"
#include "alliance/SocialUi.h"
#include "data/Arithmetic.h"
#include "data/GameData.h"
#include "data/text/BanWordCache.h"
#include "protocol/chat/ProtocolQueryChat.h"
#include "protocol/chat/ProtocolSelectChatChannel.h"
#include "protocol/chat/ProtocolSendChat.h"
#include "protocol/contacts/ProtocolAddContact.h"
#include "protocol/pushes/ProtocolNotifyChat.h"
#include "shell/widgets/ToastSprite.h"

namespace {

constexpr float kWidth = 0.75f;
constexpr Rect kListBounds{0.375f, 0.404f, 0.675f, 0.7315f};
constexpr ui::Skin kLineSkin{"bg_editbox_white.png", {15, 15, 65, 18}};

// The values are the tabs' positions, so they must match the order in which addTabs() adds them.
enum Tab { Kingdom, AllianceTab };

bool showsAlliance() {
    return ChatChannelCache::getInstance()->getIsLastChatAlliance();
}

// A last time of 0 means that there is no earlier chat to wait for. With a cooldown of 10, sending
// is refused after 9 and allowed after 10.
bool isCoolingDown() {
    const int64_t lastTime = ownPlayer()->getLastChatTime();
    return lastTime != 0 && timeSince(lastTime) < GameData::getInstance()->getChatCooldown();
}

} // namespace

ValdruneChatPanel* ValdruneChatPanel::create(const Chats& chats, int channelId, bool asksForChannel) {
    return makeTemporary<ValdruneChatPanel>(chats, channelId, asksForChannel);
}

ValdruneChatPanel::ValdruneChatPanel(Chats chats, int channelId, bool asksForChannel)
    : m_firstChats(std::move(chats)), m_firstChannelId(channelId), m_asksForChannel(asksForChannel) {
    setTag(kTag);
    setAnimationType(PopupAnimation::SlideFromLeft);
}

void ValdruneChatPanel::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    addTabs();
    addInputBar();
    ui::image(this, "bg_popup_5.png", ui::fromLeft(0, 0.4f, kWidth, 0.8f));
    const Rect fold = ui::fromLeft(kWidth, 0.5f, ui::widthOf(this, "button_fold.png", 0.14f), 0.14f);
    ui::imageButton(this, "button_fold.png", fold, [this] { backCallback(); });
    // This comes after addInputBar(), because it sets the channel button that is created there.
    updateLanguage(m_firstChannelId, std::exchange(m_firstChats, {}));
}

void ValdruneChatPanel::addTabs() {
    constexpr float kHeight = 0.0828f;
    ui::image(this, "bg_popup_4.png", ui::fromLeft(0, 0.948f, kWidth, 0.104f));
    const float width = ui::widthOf(this, "bg_tab_brown.png", kHeight);
    const auto addTab = [&](const char* key, float left, bool isAlliance) {
        m_tabs.add(this, tr(key), ui::fromLeft(left, 0.9374f, width, kHeight), [isAlliance](MenuItem* tab) {
            // A tap on the tab already showing sends nothing. The `true` marks the query as a
            // switch, which keeps ValdruneChatSprite from opening a second panel on the reply.
            if (isAlliance != showsAlliance()) social::queryForTab<ProtocolQueryChat>(tab, isAlliance, true);
        });
    };
    addTab("kingdom", 0.02f, false);
    addTab("alliance", 0.025f + width, true);
    m_tabs.select(showsAlliance() ? AllianceTab : Kingdom);
}

void ValdruneChatPanel::addInputBar() {
    constexpr float kY = 0.839f;
    constexpr float kHeight = 0.076f;
    constexpr float kGap = 0.012f;
    ui::image(this, "bg_popup_6.png", ui::fromLeft(0, kY, kWidth, 0.096f));
    const float button = ui::widthOf(this, "bg_button_2.png", kHeight);

    m_channelButton = ui::button(this, "bg_button_4.png", "", ui::fromLeft(kGap, kY, button, kHeight),
                                 [this] { langTouchCallback(); });
    m_channelButton->setLabelColor({223, 204, 190});
    // The field takes what two buttons and four gaps leave. With buttons 0.15 wide that is 0.75 -
    // 0.3 - 0.048 = 0.402, from 0.174 to 0.576, one gap away from the button on either side.
    m_input = ui::field(this, {kWidth / 2, kY, kWidth - 2 * button - 4 * kGap, kHeight},
                        GameData::getInstance()->getChatTextLengthMax(), kLineSkin, ui::kBrown);
    ui::button(this, "bg_button_2.png", tr("send"), ui::fromRight(kWidth - kGap, kY, button, kHeight),
               [this] { sendTouchCallback(); });
}

void ValdruneChatPanel::onEnterEnd() {
    ValdrunePopupLayer::onEnterEnd();
    // The flag is cleared as it is read, so the channel choice opens by itself once and not on a
    // later call.
    if (std::exchange(m_asksForChannel, false)) langTouchCallback();
}

void ValdruneChatPanel::updateLanguage(int channelId, const Chats& chats) {
    const ChatChannel* channel = ChatChannelCache::getInstance()->getById(channelId);
    m_channelButton->setVisible(channel != nullptr);
    if (channel) m_channelButton->setLabelText(channel->getText());
    resetChat(chats);
}

// The list is taken by value for two reasons: the blocked players' lines are erased from it, and a
// caller may pass the array of the very m_list that is removed here with its scroll view.
void ValdruneChatPanel::resetChat(Chats chats) {
    std::erase_if(chats, isFromBlockedPlayer);
    if (m_scrollView) m_scrollView->removeFromParent();
    m_scrollView = YkScrollView::create(kListBounds, getPriority(), this, nullptr);
    m_scrollView->setDirection(ScrollDirection::Vertical);
    m_list = ChatContainer::create(chats, m_scrollView);
}

void ValdruneChatPanel::langTouchCallback() {
    showPopup(SelectLanguageLayer::create());
}

// The text is checked before the cooldown, so a player learns of a bad text without waiting. The
// field is not cleared here but on a successful reply, so a refused message can be sent again.
void ValdruneChatPanel::sendTouchCallback() {
    const std::string& text = m_input->getText();
    if (text.empty()) return toast("chat_content_cannot_be_empty");
    if (!social::checkCharacters(text)) return;
    if (!social::checkLength(text, GameData::getInstance()->getChatTextLengthMax(), "chat_content_too_long")) return;
    if (isCoolingDown()) return toast("chat_is_not_cooldown");
    // Banned words are replaced last, so the checks above judge what the player typed.
    sendRequest<ProtocolSendChat>(BanWordCache::getInstance()->pacifyText(text));
}

// A line of the conversation not on display is dropped here, since switching tabs fetches that one
// anew. The push is left unclaimed because ValdruneChatSprite handles it as well.
bool ValdruneChatPanel::onReceiveNetNotify(YkProtocol* push) {
    const auto* said = push->as<ProtocolNotifyChat>();
    if (said && said->getChat() && said->getIsAllianceChat() == showsAlliance()
        && !isFromBlockedPlayer(said->getChat()))
        m_list->addChat(said->getChat());
    return false;
}

bool ValdruneChatPanel::onReceiveNetResponse(YkProtocol* reply) {
    if (const auto* query = reply->as<ProtocolQueryChat>()) return onChatsReceived(*query);
    if (const auto* sent = reply->as<ProtocolSendChat>()) {
        if (sent->succeeded()) m_input->setText("");
        if (sent->failedWith(Reason::NoRight))
            ToastSprite::show(tr("no_enough_stronghold_level", sent->getChatStrongholdLevelMin()));
        return true;
    }
    if (!reply->succeeded()) return false;

    if (const auto* channel = reply->as<ProtocolSelectChatChannel>()) {
        updateLanguage(channel->getChatChannelId(), channel->getChatArray());
    } else if (const auto* contact = reply->as<ProtocolAddContact>(); contact && !contact->getIsFriend()) {
        // Blocking someone filters the lines on display again, which removes those of the newly
        // blocked player.
        resetChat(m_list->getChatArray());
    }
    // Returns false even after acting on the reply, as ValdruneChatSprite reacts to the same
    // channel and contact replies.
    return false;
}

bool ValdruneChatPanel::onChatsReceived(const ProtocolQueryChat& query) {
    // A reply for the conversation already showing changes nothing, for example the second one
    // after a double tap on a tab.
    if (query.succeeded() && query.getIsAllianceChat() != showsAlliance()) {
        ChatChannelCache::getInstance()->setIsLastChatAlliance(query.getIsAllianceChat());
        updateLanguage(query.getChannelId(), query.getChatArray());
        // The tab is the one that queryForTab() attached to the query.
        m_tabs.select(m_tabs.indexOf(query.getUserObject()));
    }
    return toastFailure(&query, {{Reason::NotFound, "please_join_alliance_first"}});
}
