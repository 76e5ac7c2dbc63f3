#pragma once

#include "data/campaign/CampaignData.h"
#include "protocol/Blocks.h"

/// Spends an item to set a level's runs of today back to 0.
class ProtocolLevelDataReset final : public YkProtocolResponse {
public:
    explicit ProtocolLevelDataReset(LevelData* level) : YkProtocolResponse(MessageId::LevelDataReset), m_level(level) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeInt(idOf(m_level->getLevel()));
    }
    void onDecodeSuccess() override { m_level->setClearTimes(0); }

private:
    Ref<LevelData> m_level;
};
