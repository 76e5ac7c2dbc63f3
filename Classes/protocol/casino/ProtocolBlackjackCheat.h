/*
 * Sends the game's id and the place of the last card, then puts the card from the reply in that
 * card's stead. If the hand was already over, the server may send its own game, which becomes the
 * current one.
 */
#pragma once

#include "data/casino/Blackjack.h"
#include "data/casino/Poker.h"
#include "protocol/Blocks.h"
#include "protocol/casino/CasinoBlocks.h"

/// Spends a cheating card to swap the last card drawn.
class ProtocolBlackjackCheat final : public YkProtocolResponse {
public:
    ProtocolBlackjackCheat() : YkProtocolResponse(MessageId::BlackjackCheat) {}

    void encode() override {
        YkProtocol::encode();
        YkSocketBuffer* request = getRequestBuffer();
        Blackjack* game = Blackjack::getInstance();
        request->writeLongLong(game ? game->getId() : -1);
        // Places count from 0: a hand of 3 cards sends 2.
        request->writeInt(game ? static_cast<int>(game->getPlayerDeck().size()) - 1 : 0);
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        readItemStatus(reply);
        const Ref<Poker> card = readRecord<Poker>(reply);
        // A card that was cut short leaves the hand as it is, so no card is lost.
        if (!card) return;
        auto& hand = currentGame()->getPlayerDeck();
        if (!hand.empty()) hand.pop_back();
        hand.push_back(card);
    }
    void onDecodeFailed() override {
        YkSocketBuffer* reply = getResponseBuffer();
        // The optional game precedes the item's status, so this line must stay ahead of the next.
        if (failedWith(Reason::AlreadyDone)) m_hasGame = readOptionalGame(reply);
        if (failedWith(Reason::AlreadyDone) || failedWith(Reason::NotEnough)) readItemStatus(reply);
    }

    /// After `Reason::AlreadyDone`, whether the server sent the game as it has it.
    bool getHasGame() const { return m_hasGame; }
    void setHasGame(bool hasGame) { m_hasGame = hasGame; }

private:
    bool m_hasGame = false;
};
