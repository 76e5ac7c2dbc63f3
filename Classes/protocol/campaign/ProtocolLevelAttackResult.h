/*
 * Reports the current run through `writeCurrentRun`, then reads the experience, the notices and
 * the hero's progress in that order. Refusals go to the handler in `RunResultRequest`.
 */
#pragma once

#include "protocol/Blocks.h"
#include "protocol/campaign/RunResultRequest.h"

/// Reports how the current run of a campaign level went.
class ProtocolLevelAttackResult final : public RunResultRequest {
public:
    ProtocolLevelAttackResult() : RunResultRequest(MessageId::LevelAttackResult) {}

    void encode() override {
        YkProtocol::encode();
        writeCurrentRun(getRequestBuffer());
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        readExpGain(reply);
        applyNotices(reply);
        readHeroProgress(reply);
    }
};
