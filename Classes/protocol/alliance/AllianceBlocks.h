#pragma once
/// The block that founding, joining and opening an alliance share.

#include "data/social/Alliance.h"
#include "protocol/Blocks.h"

/// Reads an alliance as its members see it, into the given record or a new one. Null if it was cut short.
inline Ref<Alliance> readOwnAlliance(YkSocketBuffer* reply, Ref<Alliance> alliance = nullptr) {
    if (!alliance) alliance = makeRef<Alliance>();
    alliance->decodeHeader(reply);
    alliance->decodeStatus(reply);
    alliance->decodeMember(reply);
    return reply->isBad() ? nullptr : alliance;
}
