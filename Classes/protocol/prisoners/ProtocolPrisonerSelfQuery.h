/*
 * Keeps the captor's basic record from the reply, or corrects a stale captured flag when the query
 * fails.
 */
#pragma once

#include "data/hero/Hero.h"
#include "protocol/Blocks.h"

/// Asks who holds the player's hero.
class ProtocolPrisonerSelfQuery final : public YkProtocolResponse {
public:
    ProtocolPrisonerSelfQuery() : YkProtocolResponse(MessageId::PrisonerSelfQuery) {}

    void onDecodeSuccess() override { m_capturer = readRecord(getResponseBuffer(), &Player::decodeBasic); }
    void onDecodeFailed() override {
        // `AlreadyDone` means nobody holds the hero, so `getCapturer()` stays null.
        if (failedWith(Reason::AlreadyDone)) ownHero()->setIsCaptured(false);
    }

    Player* getCapturer() const { return m_capturer; }

private:
    Ref<Player> m_capturer;
};
