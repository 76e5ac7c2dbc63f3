/*
 * Names a lair by its cell alone and leaves the troops and the successful reply to the base class.
 * Only the handling of failures is extended.
 */
#pragma once

#include "data/troops/TroopParam.h"
#include "data/worldmap/WorldMapItem.h"
#include "protocol/Blocks.h"
#include "protocol/map/MarchRequest.h"

/// Sends troops to a lair, where they wait for the player to fight.
class ProtocolMapAttackLair final : public MarchRequest {
public:
    ProtocolMapAttackLair(WorldMapItemLair* lair, std::vector<Ref<TroopParam>> troops)
        : MarchRequest(MessageId::MapAttackLair, std::move(troops)), m_lair(lair) {}

    void onDecodeFailed() override {
        // The base handles `NotFound` by reading the troop that is short. `NotEnough` carries a
        // status instead, so each reason reads its own payload.
        MarchRequest::onDecodeFailed();
        if (failedWith(Reason::NotEnough)) readStatus(getResponseBuffer());
    }

    WorldMapItemLair* getWorldMapItemLair() const { return m_lair; }

private:
    void writeTarget(YkSocketBuffer* request) const override { writeCell(request, m_lair); }

    Ref<WorldMapItemLair> m_lair;
};
