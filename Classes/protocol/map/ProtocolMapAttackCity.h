/*
 * Names a city by cell, owner id and rally choice, in that order, before the base class adds the
 * troops. The reply is decoded by the base first, and the player's shield is touched only
 * afterwards.
 */
#pragma once

#include "data/player/Effect.h"
#include "data/troops/TroopParam.h"
#include "data/worldmap/WorldMapItem.h"
#include "protocol/Blocks.h"
#include "protocol/map/MarchRequest.h"

/// Attacks a city, at once or after a rally. This ends the player's own peace shield.
class ProtocolMapAttackCity final : public MarchRequest {
public:
    ProtocolMapAttackCity(WorldMapItem* city, std::vector<Ref<TroopParam>> troops, int64_t ownerId,
                          int rallyDurationIndex)
        : MarchRequest(MessageId::MapAttackCity, std::move(troops)), m_city(city), m_ownerId(ownerId),
          m_rallyDurationIndex(rallyDurationIndex) {}

    void onDecodeSuccess() override {
        MarchRequest::onDecodeSuccess();
        // Must follow the base call, since that is what reads the buffer and finds out whether it
        // is bad.
        if (!getResponseBuffer()->isBad()) ownPlayer()->removeEffectData(EffectType::AntiAttack);
    }

    WorldMapItem* getWorldMapItem() const { return m_city; }

private:
    void writeTarget(YkSocketBuffer* request) const override {
        writeCell(request, m_city);
        request->writeLongLong(m_ownerId);
        // An index for the rally duration, not a time.
        request->writeInt(m_rallyDurationIndex);
    }

    Ref<WorldMapItem> m_city;
    int64_t m_ownerId;
    int m_rallyDurationIndex;
};
