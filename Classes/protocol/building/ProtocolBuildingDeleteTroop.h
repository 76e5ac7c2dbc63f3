/*
 * Sends a troop id and, on success, zeroes the local record without reading any counts from the
 * reply.
 */
#pragma once

#include "data/troops/TroopData.h"
#include "protocol/Blocks.h"

/// Dismisses all of one troop that are at home, the wounded too.
class ProtocolBuildingDeleteTroop final : public YkProtocolResponse {
public:
    explicit ProtocolBuildingDeleteTroop(int troopId)
        : YkProtocolResponse(MessageId::BuildingDeleteTroop), m_troopId(troopId) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeInt(m_troopId);
    }
    void onDecodeSuccess() override {
        ownPlayer()->refreshResources();
        // The record is looked up when the reply arrives; if there is none, nothing is changed.
        if (TroopData* troop = ownPlayer()->getTroopData(m_troopId)) {
            troop->setAmount(0);
            troop->setWounded(0);
        }
    }

private:
    int m_troopId;
};
