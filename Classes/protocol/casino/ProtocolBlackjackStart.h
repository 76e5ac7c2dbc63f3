#pragma once

#include "protocol/Blocks.h"
#include "protocol/casino/CasinoBlocks.h"

/// Stakes chips on a new hand.
class ProtocolBlackjackStart final : public YkProtocolResponse {
public:
    ProtocolBlackjackStart() : YkProtocolResponse(MessageId::BlackjackStart) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeInt(m_index);
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        readItemStatus(reply);
        readGame(reply);
        reply->readInto(m_isNewGame);
    }
    void onDecodeFailed() override {
        if (failedWith(Reason::NotEnough)) readItemStatus(getResponseBuffer());
    }

    /// The stake, as an index into `GameData::getBlackjackMultipliers`.
    int getMultiplierIndex() const { return m_index; }
    void setMultiplierIndex(int index) { m_index = index; }
    /// False if an unfinished hand was resumed instead.
    bool getIsNewGame() const { return m_isNewGame; }

private:
    int m_index = -1;
    bool m_isNewGame = true;
};
