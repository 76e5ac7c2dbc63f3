/*
 * Hands the push to the player, who decodes and holds the event status; nothing is kept here.
 */
#pragma once

#include "protocol/Blocks.h"
#include "protocol/pushes/GamePush.h"

/// The event badges have changed.
class ProtocolNotifyEventStatus final : public GamePush {
public:
    explicit ProtocolNotifyEventStatus(YkSocketBuffer* buffer) : GamePush(MessageId::NotifyEventStatus, buffer) {}

    void onDecodeSuccess() override { ownPlayer()->decodeEventStatus(getResponseBuffer()); }
};
