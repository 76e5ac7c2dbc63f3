#pragma once

#include "protocol/Blocks.h"
#include "protocol/pushes/GamePush.h"

/// The number of heroes in the player's prison has changed.
class ProtocolNotifyPrisonerCount final : public GamePush {
public:
    explicit ProtocolNotifyPrisonerCount(YkSocketBuffer* buffer) : GamePush(MessageId::NotifyPrisonerCount, buffer) {}

    void onDecodeSuccess() override { readPlayerField(getResponseBuffer(), &Player::setPrisonerCount); }
};
