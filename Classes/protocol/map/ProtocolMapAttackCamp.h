/*
 * Names a camp by its cell and its owner's id, while the base class writes the troops after them
 * and reads the new order from the reply.
 */
#pragma once

#include "data/player/Effect.h"
#include "data/troops/TroopParam.h"
#include "data/worldmap/WorldMapItem.h"
#include "protocol/Blocks.h"
#include "protocol/map/MarchRequest.h"

/// Attacks another player's camp. This ends the player's own peace shield.
class ProtocolMapAttackCamp final : public MarchRequest {
public:
    ProtocolMapAttackCamp(WorldMapItem* camp, std::vector<Ref<TroopParam>> troops, int64_t ownerId)
        : MarchRequest(MessageId::MapAttackCamp, std::move(troops)), m_camp(camp), m_ownerId(ownerId) {}

    void onDecodeSuccess() override {
        MarchRequest::onDecodeSuccess();
        // The shield effect goes only once the base has read its part of the reply without marking
        // it bad. A bad reply leaves it on the player.
        if (!getResponseBuffer()->isBad()) ownPlayer()->removeEffectData(EffectType::AntiAttack);
    }

    WorldMapItem* getWorldMapItem() const { return m_camp; }

private:
    void writeTarget(YkSocketBuffer* request) const override {
        writeCell(request, m_camp);
        request->writeLongLong(m_ownerId);
    }

    Ref<WorldMapItem> m_camp;
    int64_t m_ownerId;
};
