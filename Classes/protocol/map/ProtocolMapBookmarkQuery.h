/*
 * Adds no fields to the request and hands the whole reply to the player, who holds the bookmarks.
 */
#pragma once

#include "protocol/Blocks.h"

/// Reads the player's bookmarks.
class ProtocolMapBookmarkQuery final : public YkProtocolResponse {
public:
    ProtocolMapBookmarkQuery() : YkProtocolResponse(MessageId::MapBookmarkQuery) {}

    void onDecodeSuccess() override { ownPlayer()->decodeBookmark(getResponseBuffer()); }
};
