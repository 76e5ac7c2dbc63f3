#pragma once
/// The block that the messages about runes and gems share.

#include "data/items/GearData.h"
#include "protocol/Blocks.h"

/// Reads the new state of one of the player's pieces, which may be gone by now.
inline void readGearState(YkSocketBuffer* reply, int gearDataId) {
    orThrowaway(ownPlayer()->getGearDataById(gearDataId))->decode(reply);
}
