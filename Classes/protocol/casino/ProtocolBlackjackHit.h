#pragma once

#include "data/casino/Poker.h"
#include "protocol/Blocks.h"
#include "protocol/casino/CasinoBlocks.h"

/// Draws a card.
class ProtocolBlackjackHit final : public YkProtocolResponse {
public:
    ProtocolBlackjackHit() : YkProtocolResponse(MessageId::BlackjackHit) {}

    void encode() override {
        YkProtocol::encode();
        YkSocketBuffer* request = getRequestBuffer();
        request->writeLongLong(currentGame()->getId());
        request->writeInt(m_index);
    }
    void onDecodeSuccess() override {
        const Ref<Poker> card = readRecord<Poker>(getResponseBuffer());
        auto& hand = currentGame()->getPlayerDeck();
        // A late or repeated reply must not add its card twice.
        if (card && std::ssize(hand) == m_index) hand.push_back(card);
    }
    void onDecodeFailed() override {
        YkSocketBuffer* reply = getResponseBuffer();
        if (failedWith(Reason::AlreadyDone)) {
            readOptionalGame(reply);
            m_notices = applyOptionalNotices(reply);
        }
    }

    /// The place that the card will take in the hand.
    int getIndex() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    NoticeGroup* getNoticeGroup() const { return m_notices; }

private:
    int m_index = -1;
    Ref<NoticeGroup> m_notices;
};
