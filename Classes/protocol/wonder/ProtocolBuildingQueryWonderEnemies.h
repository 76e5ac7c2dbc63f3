/*
 * Reads the marching armies and writes their number into the wonder passed in.
 */
#pragma once

#include "data/worldmap/TroopArmy.h"
#include "data/worldmap/Wonder.h"
#include "protocol/Blocks.h"

/// Lists the armies that march on the wonder.
class ProtocolBuildingQueryWonderEnemies final : public YkProtocolResponse {
public:
    explicit ProtocolBuildingQueryWonderEnemies(Wonder* wonder)
        : YkProtocolResponse(MessageId::BuildingQueryWonderEnemies), m_wonder(wonder) {}

    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        m_armies = readRecords<TroopArmy>(reply);
        // A damaged list could give a wrong count, so the old one stays. Three armies set it to 3,
        // an empty list to 0.
        if (!reply->isBad()) m_wonder->setOrderCount(static_cast<int>(m_armies.size()));
    }

    const std::vector<Ref<TroopArmy>>& getArmyArray() const { return m_armies; }

private:
    Ref<Wonder> m_wonder;
    std::vector<Ref<TroopArmy>> m_armies;
};
