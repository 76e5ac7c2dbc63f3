/*
 * Holds the one blackjack game in progress and updates it from the server's messages: reset
 * installs or clears the game, decode reads the deal and processResult the outcome.
 */
#include "data/casino/Blackjack.h"

#include "data/Decoding.h"
#include "data/player/Notice.h"

namespace {

Ref<Blackjack> s_currentGame;

} // namespace

Blackjack* Blackjack::getInstance() {
    return s_currentGame;
}

void Blackjack::reset(Blackjack* game) {
    s_currentGame = game;
}

void Blackjack::decode(YkSocketBuffer* buffer) {
    buffer->readInto(m_id);
    buffer->readInto(m_multiplierIndex);
    // The second card is a default Poker, which is Hidden, until processResult replaces the whole
    // deck.
    if (const auto openCard = readRecord<Poker>(buffer)) m_dealerDeck = {openCard, makeRef<Poker>()};
    m_playerDeck = readRecords<Poker>(buffer);
    buffer->readInto(m_winCombo);
    m_currentReward = Reward::createFromBuffer(buffer);
}

void Blackjack::processResult(YkSocketBuffer* buffer) {
    const auto result = static_cast<BlackjackResult>(buffer->readInt());
    auto dealerDeck = readRecords<Poker>(buffer);
    if (result == BlackjackResult::Victory) makeRef<NoticeGroup>()->decode(buffer);
    // Result and deck are stored only after the whole message has been read, so a bad buffer
    // leaves both as they were.
    if (buffer->isBad()) return;
    m_result = result;
    m_dealerDeck = std::move(dealerDeck);
}
