/*
 * Sends the cell of a resource site as its target and relies on the base class for the troops and
 * the reply.
 */
#pragma once

#include "data/troops/TroopParam.h"
#include "data/worldmap/WorldMapItem.h"
#include "protocol/map/MarchRequest.h"

/// Sends troops to harvest a resource site.
class ProtocolMapHarvest final : public MarchRequest {
public:
    ProtocolMapHarvest(WorldMapItemResource* site, std::vector<Ref<TroopParam>> troops)
        : MarchRequest(MessageId::MapHarvest, std::move(troops)), m_site(site) {}

    WorldMapItemResource* getWorldMapItemResource() const { return m_site; }

private:
    void writeTarget(YkSocketBuffer* request) const override { writeCell(request, m_site); }

    // Keeps the site's own type, so callers of the getter need no cast.
    Ref<WorldMapItemResource> m_site;
};
