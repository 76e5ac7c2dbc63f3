/*
 * Draws the player's main quest as one line of text, followed by a swinging arrow while the quest
 * is open or by a shining chest once it is complete. init builds the nodes once and ends with
 * updateByData, which reads the quest afresh and shows, hides and places them. A tap looks the
 * quest up again instead of relying on what was last drawn, and sends the completion request.
 */
#include "items/progress/MainQuestSprite.h"

#include "data/progress/Quest.h"
#include "engine/scene/Actions.h"
#include "protocol/quests/ProtocolQuestComplete.h"
#include "shell/Panels.h"
#include "shell/Requests.h"

namespace {

/// Null as well for a quest that the table does not know.
QuestData* mainQuest() {
    QuestData* data = ownPlayer()->getMainQuestData();
    return data && data->getQuest() ? data : nullptr;
}

} // namespace

MainQuestSprite* MainQuestSprite::create(const Rect& bounds, int touchPriority, Node* parent) {
    return ui::add<MainQuestSprite>({parent, touchPriority}, bounds);
}

bool MainQuestSprite::init() {
    ui::image(this, "title_text_bg_4.png");
    const Node* sign =
        ui::image(this, "tag_main_quest.png", ui::fromLeft(0.15f, 0.5f, ui::widthOf(this, "tag_main_quest.png", 1), 1));
    // Must be set before updateByData first runs, as showText places and scales the text by it.
    m_textLeft = sign->getBoundingBox().right();
    m_text = ui::label(this, "", 0.48f, {0, 0.5f, 0, 1});

    m_arrowRest = ui::addPassive<YkNode>(this, ui::shapeOf(this, "tag_arrow_gold_right.png", {0, 0.5f}, 0.7f));
    m_arrow = ui::image(m_arrowRest, "tag_arrow_gold_right.png");
    // The two moves cancel out, so the arrow keeps returning to its rest.
    const float swing = m_arrow->getBoundingBox().width / 2;
    m_arrow->runAction(act::forever(act::sequence(
        {act::easeSineInOut(act::moveBy(2, {swing, 0})), act::easeSineInOut(act::moveBy(2, {-swing, 0}))})));

    m_shine = ui::icon(this, "shine_gold_small.png", {0, 0.5f}, 2);
    ui::spin(m_shine, 4);
    // One round lasts 0.66 + 0.66 + 0.68 = 2 seconds.
    m_shine->runAction(act::forever(act::sequence({act::fadeOut(0.66f), act::fadeIn(0.66f), act::delay(0.68f)})));
    m_chest = ui::icon(this, "tag_chest_small.png", {0, 0.5f}, 0.9f);

    ui::imageButton(this, "bg_empty.png", ui::kFull, [this] { claimTouchCallback(); });
    updateByData();
    return true;
}

void MainQuestSprite::updateByData() {
    YkNode::updateByData();
    const QuestData* data = mainQuest();
    setVisible(data != nullptr);
    if (data) showText(data->getQuest()->getDescription());

    // Measured after showText, because the end depends on the new string and its scale.
    const float textEnd = m_text->getBoundingBox().right();
    showArrow(data && !data->getIsComplete(), textEnd);
    showChest(data && data->getIsComplete(), textEnd);
}

/// A long text shrinks, to leave room for what follows it.
void MainQuestSprite::showText(const std::string& text) {
    m_text->setString(text);
    // One and a half banner heights stay free. With a width of 400, a height of 40 and the text
    // starting at 60, the room is 280, so a text 350 wide is scaled to 0.8. The floor of 1 below
    // keeps an empty text from dividing by zero.
    const float room = getContentSize().width - m_textLeft - 1.5f * getContentSize().height;
    m_text->setScale(std::min(1.0f, room / std::max(1.0f, m_text->getContentSize().width)));
    ui::setLeft(m_text, m_textLeft);
}

void MainQuestSprite::showArrow(bool isShown, float left) {
    ui::setLeft(m_arrowRest, left);
    ui::setAnimating(m_arrow, isShown);
}

void MainQuestSprite::showChest(bool isShown, float left) {
    m_chest->setVisible(isShown);
    ui::setLeft(m_chest, left);
    m_shine->setPosition(m_chest->getPosition());
    ui::setAnimating(m_shine, isShown);
}

void MainQuestSprite::claimTouchCallback() {
    if (QuestData* data = mainQuest()) sendRequest<ProtocolQuestComplete>(data, false);
}
