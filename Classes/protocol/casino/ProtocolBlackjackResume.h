/*
 * Sends no fields of its own. The reply has an optional game, which becomes the current one, and
 * then the item's status.
 */
#pragma once

#include "protocol/Blocks.h"
#include "protocol/casino/CasinoBlocks.h"

/// Asks for the hand in progress, if there is one.
class ProtocolBlackjackResume final : public YkProtocolResponse {
public:
    ProtocolBlackjackResume() : YkProtocolResponse(MessageId::BlackjackResume) {}

    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        // False if the flag is unset or the game was cut short.
        m_hasGame = readOptionalGame(reply);
        readItemStatus(reply);
    }
    void onDecodeFailed() override {
        if (failedWith(Reason::NotEnough)) readItemStatus(getResponseBuffer());
    }

    bool getHasGame() const { return m_hasGame; }

private:
    bool m_hasGame = false;
};
