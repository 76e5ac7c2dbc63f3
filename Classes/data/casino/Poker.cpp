/*
 * Reads playing cards, names their pictures and adds up blackjack hands. Aces are counted high
 * first and then lowered one at a time while the hand is over 21, so the total is the highest that
 * is not bust, if there is one.
 */
#include "data/casino/Poker.h"

#include "engine/core/Text.h"
#include "yk/network/YkSocketBuffer.h"

#include <algorithm>

namespace {

constexpr int kFaceValue = 10;
constexpr int kHighAceValue = 11;

} // namespace

int Poker::getTotalNumber(const std::vector<Ref<Poker>>& cards) {
    // An empty hand gives a last index of -1, so the loop does not run and the total is 0.
    return getTotalNumber(cards, static_cast<int>(cards.size()) - 1);
}

int Poker::getTotalNumber(const std::vector<Ref<Poker>>& cards, int lastIndex) {
    int total = 0;
    int highAces = 0;
    for (int i = 0; i <= lastIndex && i < std::ssize(cards); ++i) {
        total += cards[i]->getRealNumber();
        if (cards[i]->getNumber() == kAce) ++highAces;
    }
    // Each lowered ace takes off 10: two aces and a 9 make 31, and lowering one gives 21. A king,
    // a queen and a 5 have no ace to lower and stay at 25.
    for (; total > kBestTotal && highAces > 0; --highAces) total -= kHighAceValue - kAce;
    return total;
}

void Poker::decode(YkSocketBuffer* buffer) {
    buffer->readInto(m_kind);
    buffer->readInto(m_number);
}

int Poker::getRealNumber() const {
    // The clamp makes 11 to 13 count 10, and the 0 of a face-down card adds nothing.
    return m_number == kAce ? kHighAceValue : std::clamp(m_number, 0, kFaceValue);
}

std::string Poker::getNumImageName() const {
    const bool isBlue = m_kind == PokerKind::Spade || m_kind == PokerKind::Club;
    return strFormat(isBlue ? "poker_num_%d_blue.png" : "poker_num_%d_red.png", m_number);
}

std::string Poker::getKindImageName() const {
    switch (m_kind) {
    case PokerKind::Spade: return "poker_kind_spade.png";
    case PokerKind::Heart: return "poker_kind_heart.png";
    case PokerKind::Club: return "poker_kind_club.png";
    case PokerKind::Square: return "poker_kind_square.png";
    default: return {};
    }
}
