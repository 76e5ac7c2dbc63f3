/*
 * Asks for an upgrade by building id, and takes the resulting order from the reply instead of
 * building one locally.
 */
#pragma once

#include "data/city/Building.h"
#include "protocol/Blocks.h"
#include "protocol/OrderRequest.h"

/// Starts the upgrade of one building. The reply carries the new timed order.
class ProtocolBuildingLevelUp final : public OrderRequest {
public:
    explicit ProtocolBuildingLevelUp(BuildingData* building)
        : OrderRequest(MessageId::BuildingLevelUp), m_building(building) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeInt(idOf(m_building->getBuilding()));
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        // The order comes before the notices here, while `ProtocolBuildingTrainTroop` reads its
        // notices first. Swapping the two calls would misread the reply.
        readNewOrder(reply);
        applyNotices(reply);
    }
    void onDecodeFailed() override {
        if (failedWith(Reason::NotEnough)) readMissingCost(getResponseBuffer());
    }

    BuildingData* getBuildingData() const { return m_building; }

private:
    Ref<BuildingData> m_building;
};
