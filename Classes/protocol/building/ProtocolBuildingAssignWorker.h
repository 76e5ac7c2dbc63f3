/*
 * Sends a building id and a worker count, then takes the outcome from the server rather than
 * adding the sent amount to local figures. A success carries the four worker counts alone.
 */
#pragma once

#include "data/city/BuildingId.h"
#include "protocol/Blocks.h"
#include "protocol/building/WorkerBlocks.h"

/// Sends idle workers to a building.
class ProtocolBuildingAssignWorker final : public YkProtocolResponse {
public:
    ProtocolBuildingAssignWorker(BuildingId building, int amount)
        : YkProtocolResponse(MessageId::BuildingAssignWorker), m_building(building), m_amount(amount) {}

    void encode() override {
        YkProtocol::encode();
        YkSocketBuffer* request = getRequestBuffer();
        request->writeInt(static_cast<int>(m_building));
        request->writeInt(m_amount);
    }
    void onDecodeSuccess() override {
        ownPlayer()->refreshResources();
        for (const auto setWorkers : kWorkerSetters) readPlayerField(getResponseBuffer(), setWorkers);
    }
    void onDecodeFailed() override {
        // Both refusals carry each stock ahead of its workers; for other reasons nothing is read
        // here.
        if (failedWith(Reason::NotEnough) || failedWith(Reason::NotAllowed)) readStocksAndWorkers(getResponseBuffer());
    }

private:
    BuildingId m_building;
    int m_amount;
};
