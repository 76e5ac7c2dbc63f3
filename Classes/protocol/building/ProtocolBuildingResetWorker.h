#pragma once

#include "protocol/Blocks.h"
#include "protocol/building/WorkerBlocks.h"

/// Calls all workers back, for free once the cool-down is over.
class ProtocolBuildingResetWorker final : public YkProtocolResponse {
public:
    explicit ProtocolBuildingResetWorker(bool isFree)
        : YkProtocolResponse(MessageId::BuildingResetWorker), m_isFree(isFree) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeFlag(m_isFree);
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        readPlayerDeadline(reply, &Player::setWorkerResetCoolTime);
        readStatuses(reply, 5); // The gold and the four stocks.
        if (reply->isBad()) return;
        for (const auto setWorkers : kWorkerSetters) (ownPlayer()->*setWorkers)(0);
    }
    void onDecodeFailed() override {
        YkSocketBuffer* reply = getResponseBuffer();
        switch (getFailedReason()) {
        case Reason::NotEnough: readStatus(reply); break;
        case Reason::NotAllowed: readPlayerDeadline(reply, &Player::setWorkerResetCoolTime); break;
        default: return;
        }
        // Here, unlike in the other worker messages, the count comes first.
        for (const auto setWorkers : kWorkerSetters) {
            readPlayerField(reply, setWorkers);
            readStatus(reply);
        }
    }

private:
    bool m_isFree;
};
