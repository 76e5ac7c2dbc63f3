/*
 * Hands the successful reply straight to the signed-in player for decoding and keeps nothing in
 * the message.
 */
#pragma once

#include "protocol/Blocks.h"

/// Reads the whole inventory.
class ProtocolQueryInventory final : public YkProtocolResponse {
public:
    ProtocolQueryInventory() : YkProtocolResponse(MessageId::QueryInventory) {}

    void onDecodeSuccess() override { ownPlayer()->decodeInventory(getResponseBuffer()); }
};
