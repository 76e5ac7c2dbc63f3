/*
 * Sends no fields of its own; on success it clears the tax flag of the wonder that it was given.
 */
#pragma once

#include "data/worldmap/Wonder.h"
#include "protocol/Blocks.h"

/// Collects the king's tax.
class ProtocolBuildingWonderTax final : public YkProtocolResponse {
public:
    explicit ProtocolBuildingWonderTax(Wonder* wonder)
        : YkProtocolResponse(MessageId::BuildingWonderTax), m_wonder(wonder) {}

    void onDecodeSuccess() override { m_wonder->setIsTaxAvailabe(false); }

private:
    Ref<Wonder> m_wonder;
};
