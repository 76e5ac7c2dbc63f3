/*
 * Sends a troop id and an amount, then reads the notices and one of two blocks. The reply does not
 * say which block follows: the local troop table decides, by the id that was sent.
 */
#pragma once

#include "data/troops/Troop.h"
#include "data/troops/TroopCache.h"
#include "protocol/Blocks.h"
#include "protocol/OrderRequest.h"

/// Trains troops, which are there at once, or starts a timed order for traps.
class ProtocolBuildingTrainTroop final : public OrderRequest {
public:
    ProtocolBuildingTrainTroop(int troopId, int amount)
        : OrderRequest(MessageId::BuildingTrainTroop), m_troopId(troopId), m_amount(amount) {}

    void encode() override {
        YkProtocol::encode();
        YkSocketBuffer* request = getRequestBuffer();
        request->writeInt(m_troopId);
        request->writeInt(m_amount);
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        applyNotices(reply);
        const Troop* troop = TroopCache::getInstance()->getTroop(m_troopId);
        // An id that the cache does not know is treated as a normal troop, so the reply is read as
        // a troop state.
        if (troop && troop->isTrap()) {
            readNewOrder(reply);
        } else {
            readTroopState(reply);
        }
    }
    void onDecodeFailed() override {
        if (failedWith(Reason::NotEnough)) readMissingCost(getResponseBuffer());
    }

private:
    int m_troopId;
    int m_amount;
};
