#pragma once

#include "data/worldmap/Wonder.h"
#include "protocol/Blocks.h"

/// Reads who holds the wonder.
class ProtocolBuildingQueryWonder final : public YkProtocolResponse {
public:
    explicit ProtocolBuildingQueryWonder(bool isFromAlliance)
        : YkProtocolResponse(MessageId::BuildingQueryWonder), m_isFromAlliance(isFromAlliance) {}

    void onDecodeSuccess() override { m_wonder = readRecord<Wonder>(getResponseBuffer()); }

    /// Whether the alliance's war page asked. Not sent.
    bool getIsFromAlliance() const { return m_isFromAlliance; }
    Wonder* getWonder() const { return m_wonder; }

private:
    bool m_isFromAlliance;
    Ref<Wonder> m_wonder;
};
