#pragma once

#include "protocol/Blocks.h"
#include "protocol/pushes/GamePush.h"

/// The main quest or the number of finished quests has changed.
class ProtocolNotifyQuestStatus final : public GamePush {
public:
    explicit ProtocolNotifyQuestStatus(YkSocketBuffer* buffer) : GamePush(MessageId::NotifyQuestStatus, buffer) {}

    void onDecodeSuccess() override { ownPlayer()->decodeQuestStatus(getResponseBuffer()); }
};
