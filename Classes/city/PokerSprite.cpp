/*
 * Draws a card as two stacked nodes, a back and a face, of which the face starts hidden.
 * setPoker() rebuilds the face from the card's data, and flip() swaps the two with a turn in two
 * halves.
 */
#include "city/PokerSprite.h"

#include "data/casino/Poker.h"
#include "engine/scene/Actions.h"
#include "shell/Ui.h"
#include "yk/Yk.h"

namespace {

constexpr const char* kBackFrame = "poker_back.png";
constexpr float kHalfTurnSeconds = 0.25f;

void addMark(Node* face, const std::string& frame, float y, float height) {
    YkSprite::createWithSpriteFrameName(frame, {0.5f, y, Utils::getRatioFrameWidth(frame, height, face), height}, face);
}

} // namespace

PokerSprite* PokerSprite::create(Poker* poker, const Rect& bounds, Node* parent) {
    auto* card = ui::addPassive<PokerSprite>(parent, bounds);
    // Comes after the node is set up, because setPoker() fills the face that init() creates. The
    // card must not be null, as refresh() reads its kind.
    card->setPoker(poker);
    return card;
}

float PokerSprite::widthIn(const Node* parent, float height) {
    return Utils::getRatioFrameWidth(kBackFrame, height, parent);
}

bool PokerSprite::init() {
    m_back = YkSprite::createWithSpriteFrameName(kBackFrame, ui::kFull, this);
    m_face = ui::addPassive<YkNode>(this, ui::kFull);
    m_face->setVisible(false);
    return true;
}

void PokerSprite::setPoker(Poker* poker) {
    m_poker = poker;
    refresh();
}

void PokerSprite::refresh() {
    // Clears the marks of the previous card, which would otherwise show beneath the new ones.
    m_face->removeAllChildren();
    YkSprite::createWithSpriteFrameName("poker_front.png", ui::kFull, m_face);
    if (m_poker->getKind() == PokerKind::Hidden) return;
    constexpr float kNumberHeight = 0.4f;
    addMark(m_face, m_poker->getKindImageName(), 0.5f, 0.37f);
    addMark(m_face, m_poker->getNumImageName(), 1 - kNumberHeight / 2, kNumberHeight); // against the top edge
}

bool PokerSprite::flip(std::function<void()> onEnd) {
    // The callback is dropped here without being called, so a caller that waits for it must check
    // the result.
    if (m_poker->getKind() == PokerKind::Hidden) return false;
    // The back turns edge-on in 0.25 s and vanishes; the face waits those 0.25 s, then turns from
    // 270 by 90 degrees to lie flat. The callback therefore runs after about 0.5 s.
    m_back->runAction(act::sequence({act::turn(kHalfTurnSeconds, 0, 90), act::hide()}));
    m_face->runAction(act::sequence({act::delay(kHalfTurnSeconds), act::show(), act::turn(kHalfTurnSeconds, 270, 90),
                                     act::call(std::move(onEnd))}));
    Yk::sharedYk()->playSound(kFlipSound);
    return true;
}
