/*
 * Sends the result of the current run, which it takes from shared state and not from the
 * constructor, and applies the reply to the player.
 */
#pragma once

#include "protocol/Blocks.h"
#include "protocol/campaign/RunResultRequest.h"

/// Reports how the current run of a lair went.
class ProtocolMapAttackLairResult final : public RunResultRequest {
public:
    ProtocolMapAttackLairResult() : RunResultRequest(MessageId::MapAttackLairResult) {}

    void encode() override {
        YkProtocol::encode();
        writeCurrentRun(getRequestBuffer());
    }
    // The reads share one buffer and must keep this order.
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        readStatus(reply);
        readExpGain(reply);
        readPlayerField(reply, &Player::setAttackLairArmyCount);
        applyNotices(reply);
        readHeroProgress(reply);
    }
};
