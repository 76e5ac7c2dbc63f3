/*
 * Reads one effect from the push and adds it to the player.
 */
#pragma once

#include "data/player/Effect.h"
#include "protocol/Blocks.h"
#include "protocol/pushes/GamePush.h"

/// The player has received a timed effect.
class ProtocolNotifyEffectData final : public GamePush {
public:
    explicit ProtocolNotifyEffectData(YkSocketBuffer* buffer) : GamePush(MessageId::NotifyEffectData, buffer) {}

    void onDecodeSuccess() override {
        // A record that could not be read gives null, and then no effect is added.
        if (Ref<EffectData> effect = readRecord<EffectData>(getResponseBuffer())) ownPlayer()->addEffectData(effect);
    }
};
