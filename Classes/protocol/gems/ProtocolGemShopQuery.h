/*
 * Reads a status and then the shop from the reply; the request adds no fields of its own.
 */
#pragma once

#include "protocol/Blocks.h"
#include "protocol/gems/GemShopBlocks.h"

/// Reads the gem merchant's offers.
class ProtocolGemShopQuery final : public YkProtocolResponse {
public:
    ProtocolGemShopQuery() : YkProtocolResponse(MessageId::GemShopQuery) {}

    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        readStatus(reply);
        readGemShop(reply);
    }
};
