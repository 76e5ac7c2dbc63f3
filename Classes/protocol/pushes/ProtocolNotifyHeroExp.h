/*
 * Joins a push to WithHeroProgress, whose readHeroProgress does all the decoding from the push's
 * buffer.
 */
#pragma once

#include "protocol/WithHeroProgress.h"
#include "protocol/pushes/GamePush.h"

/// The hero has gained experience.
class ProtocolNotifyHeroExp final : public GamePush, public WithHeroProgress {
public:
    explicit ProtocolNotifyHeroExp(YkSocketBuffer* buffer) : GamePush(MessageId::NotifyHeroExp, buffer) {}

    void onDecodeSuccess() override { readHeroProgress(getResponseBuffer()); }
};
