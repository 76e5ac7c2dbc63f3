/*
 * Asks for the next level by research id, and takes the resulting order from the reply. A refusal
 * for lack of means brings the missing cost.
 */
#pragma once

#include "data/city/Research.h"
#include "protocol/Blocks.h"
#include "protocol/OrderRequest.h"

/// Starts the next level of one research. The reply carries the new timed order.
class ProtocolResearchLevelUp final : public OrderRequest {
public:
    explicit ProtocolResearchLevelUp(ResearchData* research)
        : OrderRequest(MessageId::ResearchLevelUp), m_research(research) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeInt(idOf(m_research->getResearch()));
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        // The order comes before the notices in the reply, as in `ProtocolBuildingLevelUp`, so the
        // two calls cannot change places.
        readNewOrder(reply);
        applyNotices(reply);
    }
    void onDecodeFailed() override {
        if (failedWith(Reason::NotEnough)) readMissingCost(getResponseBuffer());
    }

    ResearchData* getResearchData() const { return m_research; }

private:
    Ref<ResearchData> m_research;
};
