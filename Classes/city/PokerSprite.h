#pragma once

#include "yk/ui/YkNode.h"

#include <functional>

class Poker;

/// One playing card on the table. It is dealt face down.
class PokerSprite final : public YkNode {
public:
    static constexpr const char* kFlipSound = "card_flip.mp3";

    static PokerSprite* create(Poker* poker, const Rect& bounds, Node* parent);
    /// The width at which a card of that height keeps its shape.
    static float widthIn(const Node* parent, float height);

    bool init() override;

    Poker* getPoker() const { return m_poker; }
    void setPoker(Poker* poker);
    /// Turns it face up, and calls back when it lies still. False for a card that is not known yet, which stays as it
    /// is.
    bool flip(std::function<void()> onEnd);

private:
    void refresh();

    Ref<Poker> m_poker;
    Node* m_back = nullptr;
    Node* m_face = nullptr; ///< the front with the suit and the number
};
