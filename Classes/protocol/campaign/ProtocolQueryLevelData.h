/*
 * Sends the campaign's id and decodes the reply into the record given at construction, so that
 * whoever shares this record sees the new progress.
 */
#pragma once

#include "data/campaign/CampaignData.h"
#include "protocol/Blocks.h"

/// Reads the progress in each level of one campaign into the given record.
class ProtocolQueryLevelData final : public YkProtocolResponse {
public:
    explicit ProtocolQueryLevelData(CampaignData* campaign)
        : YkProtocolResponse(MessageId::QueryLevelData), m_campaign(campaign) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeInt(idOf(m_campaign->getCampaign()));
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        // The status lies ahead of the level details and has to be read first.
        readStatus(reply);
        m_campaign->decodeDetail(reply);
    }

    CampaignData* getCampaignData() const { return m_campaign; }

private:
    Ref<CampaignData> m_campaign;
};
