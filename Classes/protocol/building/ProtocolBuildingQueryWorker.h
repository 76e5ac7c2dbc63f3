/*
 * Sends no fields of its own. The reply brings the reset deadline first, then each stock with its
 * workers, and goes into the player's data.
 */
#pragma once

#include "protocol/Blocks.h"
#include "protocol/building/WorkerBlocks.h"

/// Reads how the workers are assigned.
class ProtocolBuildingQueryWorker final : public YkProtocolResponse {
public:
    ProtocolBuildingQueryWorker() : YkProtocolResponse(MessageId::BuildingQueryWorker) {}

    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        readPlayerDeadline(reply, &Player::setWorkerResetCoolTime);
        readStocksAndWorkers(reply);
    }
};
