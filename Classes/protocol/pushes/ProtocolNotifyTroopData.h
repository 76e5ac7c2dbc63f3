/*
 * Settles the player's resources and then decodes the new troop data into the player.
 */
#pragma once

#include "protocol/Blocks.h"
#include "protocol/pushes/GamePush.h"

/// The player's troops have changed.
class ProtocolNotifyTroopData final : public GamePush {
public:
    explicit ProtocolNotifyTroopData(YkSocketBuffer* buffer) : GamePush(MessageId::NotifyTroopData, buffer) {}

    void onDecodeSuccess() override {
        // Must come first, while the old troops still apply.
        ownPlayer()->refreshResources();
        ownPlayer()->decodeTroopData(getResponseBuffer());
    }
};
