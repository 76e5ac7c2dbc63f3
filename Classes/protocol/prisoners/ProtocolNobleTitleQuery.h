#pragma once

#include "protocol/Blocks.h"

/// Reads how often the player has captured and executed heroes, and suffered the same.
class ProtocolNobleTitleQuery final : public YkProtocolResponse {
public:
    ProtocolNobleTitleQuery() : YkProtocolResponse(MessageId::NobleTitleQuery) {}

    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        readPlayerField(reply, &Player::setHeroCaptureCount);
        readPlayerField(reply, &Player::setHeroExecuteCount);
        readPlayerField(reply, &Player::setHeroBeCapturedCount);
        readPlayerField(reply, &Player::setHeroBeExecutedCount);
    }
};
