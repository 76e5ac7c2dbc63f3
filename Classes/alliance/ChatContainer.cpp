/*
 * Lays out chat lines in a scroll view and keeps the newest ones as more arrive. A line measures
 * its text and grows to fit, then the list stacks the lines by their resulting heights and grows
 * itself. Chats and line nodes are parallel arrays, so whatever is dropped from the front of one
 * must be dropped from the other.
 */
#include "alliance/ChatContainer.h"

#include "alliance/ChatPopups.h"
#include "alliance/SocialUi.h"
#include "data/player/Player.h"
#include "protocol/Blocks.h"
#include "shell/Rows.h"
#include "shell/widgets/HeroFaceSprite.h"
#include "shell/widgets/PersonCard.h"
#include "shell/widgets/VipMark.h"

// A chat without a player counts as not blocked.
bool isFromBlockedPlayer(const Chat* chat) {
    return chat->getPlayer() && ownPlayer()->isPlayerIdBlocked(chat->getPlayer()->getID());
}

// One line

ChatContainerItem* ChatContainerItem::create(Chat* chat, const Rect& bounds, int touchPriority, Node* parent) {
    return ui::add<ChatContainerItem>({parent, touchPriority}, bounds, chat);
}

bool ChatContainerItem::init() {
    const float face = ui::widthOf(this, "frame_face.png", 0.9f);
    const float left = face + 0.015f;
    HeroFaceSprite::create(m_chat->getPlayer()->getCurrentHero(), ui::fromLeft(0, 0.5f, face, 0.9f), getPriority(),
                           this);
    addSender(left);
    rows::growDownTo(this, social::hangText(this, m_chat->getText(), 0.252f, left, 0.462f, ui::kCream));

    // Measured after the line has grown, so the rule stays 2 units thick whatever the length of
    // the text: at a height of 100 it is 0.02, centred at 0.01.
    const float rule = 2 / getContentSize().height;
    ui::image(this, "line_brown.png", {0.5f, rule / 2, 1, rule});
    Utils::createMenu(this, getPriority(),
                      {YkMenuItemImage::create("bg_empty.png", "bg_black_transparent.png", ui::kFull, this,
                                               [this] { lineTouchCallback(); })});
    return true;
}

void ChatContainerItem::addSender(float left) {
    constexpr float kY = 0.716f;
    constexpr float kPlateHeight = 0.42f;
    const Player* sender = m_chat->getPlayer();
    const float plate = ui::widthOf(this, "bg_text_9.png", kPlateHeight);
    const float width = getContentSize().width;

    ui::image(this, "bg_text_10.png", ui::fromLeft(left + plate / 2, kY, 0.65f, 0.34f));
    rows::addLevelPlate(this, {left + plate / 2, kY}, kPlateHeight)->setNum(heroLevelOf(sender));
    YkLabelTTF* name = ui::label(this, "", 0.24f, {0, kY, 0, 0.34f}, {.color = ui::kSand});
    // The place and the limit are given in the line's own units, hence the factor width, while the
    // label's bounds above are fractions.
    rows::setFittedText(name, sender->getFullNickname(), (left + plate + 0.01f) * width, 0.6f * width);
    VipMark::create(0.26f, this)->show(*sender, *name);
}

void ChatContainerItem::lineTouchCallback() {
    // A line under some other parent has no drag to check. Within a list, a touch that scrolled
    // must not open the options, nor does a tap on the player's own line.
    const auto* list = dynamic_cast<const ChatContainer*>(getParent());
    if ((list && list->isDragged()) || Player::isSignedIn(m_chat->getPlayer())) return;
    showPopup(ChatOptionLayer::create(m_chat));
}

// The list

ChatContainer* ChatContainer::create(const std::vector<Ref<Chat>>& chats, YkScrollView* view) {
    auto* list = makeTemporary<ChatContainer>(chats, view);
    list->setContentSize(view->getViewSize());
    // Must precede refresh, which hands this priority on to the lines it builds.
    list->setPriority(view->getPriority());
    list->refresh();
    view->setContainer(list);
    view->setContentOffset({});
    return list;
}

void ChatContainer::addChat(Chat* chat) {
    m_chats.emplace_back(chat);
    // The new chat has no node yet. At the limit there are 13 chats and 12 nodes; dropping the
    // first of both leaves 12 and 11, and refresh builds the missing one.
    while (m_chats.size() > kLineLimit) {
        m_chats.erase(m_chats.begin());
        m_items.front()->removeFromParent();
        m_items.erase(m_items.begin());
    }
    refresh();
    if (!m_view->isDragging()) m_view->setContentOffset(m_view->clampOffset(m_view->getContentOffset()));
    // Only as the latest listener does the view see a drag that begins on the new line's button.
    m_view->listenForTouches(m_view->getPriority(), TouchMode::Share);
}

bool ChatContainer::isDragged() const {
    return m_view->getIsTouchMoved();
}

void ChatContainer::refresh() {
    const Size view = m_view->getViewSize();
    setContentSize(view); // what a line's height is a fraction of
    // With the size reset, 0.2 means a fifth of the view. In a list grown from 400 to 800, a new
    // line would otherwise start 160 high instead of 80.
    while (m_items.size() < m_chats.size())
        m_items.push_back(ChatContainerItem::create(m_chats[m_items.size()], {0.5f, 0, 1, 0.2f}, getPriority(), this));

    float top = view.height;
    for (Node* item : m_items) {
        const float height = item->getContentSize().height;
        item->setPositionY(top - height / 2);
        top -= height;
    }
    // Lines totalling 700 in a view of 500 end at -200, which is passed on as -0.4.
    rows::growDownTo(this, top / view.height);
}
