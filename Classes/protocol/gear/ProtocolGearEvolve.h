/*
 * Reads the status that follows an evolution and lets the local piece turn itself into its
 * successor, as nothing about the new piece is read from the reply.
 */
#pragma once

#include "data/items/GearData.h"
#include "protocol/Blocks.h"

/// Turns a piece of gear into its successor.
class ProtocolGearEvolve final : public YkProtocolResponse {
public:
    explicit ProtocolGearEvolve(int gearDataId) : YkProtocolResponse(MessageId::GearEvolve), m_gearDataId(gearDataId) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeInt(m_gearDataId);
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        readStatus(reply);
        if (reply->isBad()) return;
        // Runs before `evolve`, so the resources are refreshed while the piece is still the old
        // one.
        ownPlayer()->refreshResources();
        if (GearData* gear = ownPlayer()->getGearDataById(m_gearDataId)) gear->evolve();
    }
    void onDecodeFailed() override {
        if (failedWith(Reason::NotEnough)) readStatus(getResponseBuffer());
    }

    int getGearDataId() const { return m_gearDataId; }

private:
    int m_gearDataId;
};
