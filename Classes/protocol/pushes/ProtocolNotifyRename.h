#pragma once

#include "protocol/Blocks.h"
#include "protocol/pushes/GamePush.h"

/// Someone has given the player a new nickname.
class ProtocolNotifyRename final : public GamePush {
public:
    explicit ProtocolNotifyRename(YkSocketBuffer* buffer) : GamePush(MessageId::NotifyRename, buffer) {}

    void onDecodeSuccess() override { readPlayerField(getResponseBuffer(), &Player::setNickName); }
};
