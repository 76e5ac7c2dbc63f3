#pragma once

#include "protocol/Blocks.h"

/// Reads the player's progress in all campaigns.
class ProtocolQueryCampaignData final : public YkProtocolResponse {
public:
    ProtocolQueryCampaignData() : YkProtocolResponse(MessageId::QueryCampaignData) {}

    void onDecodeSuccess() override { ownPlayer()->decodeCampaignData(getResponseBuffer()); }
};
