#pragma once
/// The block that two messages about religions share.

#include "data/social/ReligionData.h"
#include "protocol/Blocks.h"

#include <algorithm>

/// Reads which religion is the player's, then all religions. The player's own comes first in the result.
inline std::vector<Ref<ReligionData>> readReligionChoice(YkSocketBuffer* reply) {
    readPlayerField(reply, &Player::setReligionId);
    auto religions = readRecords<ReligionData>(reply);
    const int ownId = ownPlayer()->getReligionId();
    std::ranges::stable_partition(religions, [&](const ReligionData* entry) { return entry->getRegionId() == ownId; });
    return religions;
}
