/*
 * Reads two statuses and then the new shop, in the layout that `readGemShop` also reads for a
 * plain query.
 */
#pragma once

#include "protocol/Blocks.h"
#include "protocol/gems/GemShopBlocks.h"

/// Pays the gem merchant for new offers.
class ProtocolGemShopRefresh final : public YkProtocolResponse {
public:
    ProtocolGemShopRefresh() : YkProtocolResponse(MessageId::GemShopRefresh) {}

    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        readStatuses(reply, 2);
        readGemShop(reply);
    }
    void onDecodeFailed() override {
        // The old offers stay, as this reply is read for one status alone.
        if (failedWith(Reason::NotEnough)) readStatus(getResponseBuffer());
    }
};
