/*
 * Sends no fields of its own and marks the hero free once the status has been read.
 */
#pragma once

#include "data/hero/Hero.h"
#include "protocol/Blocks.h"

/// Pays the ransom for the player's hero.
class ProtocolPrisonerRescue final : public YkProtocolResponse {
public:
    ProtocolPrisonerRescue() : YkProtocolResponse(MessageId::PrisonerRescue) {}

    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        readStatus(reply);
        if (!reply->isBad()) ownHero()->setIsCaptured(false);
    }
    void onDecodeFailed() override {
        // If the hero is already free, the reply is read like a success, which also clears the
        // captured flag.
        if (failedWith(Reason::AlreadyDone)) onDecodeSuccess();
        if (failedWith(Reason::NotEnough)) readStatus(getResponseBuffer());
    }
};
