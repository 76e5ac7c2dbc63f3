#pragma once
/// One playing card, and the blackjack total of a hand.

#include "engine/core/Object.h"

#include <string>
#include <vector>

class YkSocketBuffer;

enum class PokerKind : int { Hidden = -1, Spade = 0, Heart = 1, Club = 2, Square = 3 };

class Poker final : public Object {
public:
    static constexpr int kAce = 1;
    static constexpr int kBestTotal = 21;

    /// An ace counts 11, or 1 where the hand would otherwise be bust.
    static int getTotalNumber(const std::vector<Ref<Poker>>& cards);
    /// The total of the cards up to and including `lastIndex`, for showing a hand as it is dealt.
    static int getTotalNumber(const std::vector<Ref<Poker>>& cards, int lastIndex);

    /// Without arguments, a card that lies face down.
    explicit Poker(PokerKind kind = PokerKind::Hidden, int number = 0) : m_kind(kind), m_number(number) {}

    void decode(YkSocketBuffer* buffer);

    PokerKind getKind() const { return m_kind; }
    void setKind(PokerKind kind) { m_kind = kind; }
    /// 1 is the ace, 11 to 13 are the face cards.
    int getNumber() const { return m_number; }
    void setNumber(int number) { m_number = number; }
    /// The card's value before aces are lowered.
    int getRealNumber() const;

    std::string getNumImageName() const;
    /// Empty for a card that lies face down.
    std::string getKindImageName() const;

private:
    PokerKind m_kind;
    int m_number;
};
