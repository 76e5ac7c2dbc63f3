/*
 * Sends only the cell as its target, with no owner id. Troops, order and failure handling come
 * from the base class.
 */
#pragma once

#include "data/troops/TroopParam.h"
#include "data/worldmap/WorldMapItem.h"
#include "protocol/map/MarchRequest.h"

/// Sends troops to camp on vacant land.
class ProtocolMapCamp final : public MarchRequest {
public:
    ProtocolMapCamp(WorldMapItem* cell, std::vector<Ref<TroopParam>> troops)
        : MarchRequest(MessageId::MapCamp, std::move(troops)), m_cell(cell) {}

    WorldMapItem* getWorldMapItem() const { return m_cell; }

private:
    // A null cell would go out as -1, -1.
    void writeTarget(YkSocketBuffer* request) const override { writeCell(request, m_cell); }

    Ref<WorldMapItem> m_cell;
};
