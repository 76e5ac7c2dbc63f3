/*
 * Sends the id of a piece, then reads a status and the new state of that piece from the reply.
 */
#pragma once

#include "protocol/Blocks.h"
#include "protocol/gear/GearBlocks.h"

/// Gives a piece of gear a new rune.
class ProtocolGearEmbed final : public YkProtocolResponse {
public:
    explicit ProtocolGearEmbed(int gearDataId) : YkProtocolResponse(MessageId::GearEmbed), m_gearDataId(gearDataId) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeInt(m_gearDataId);
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        readStatus(reply);
        readGearState(reply, m_gearDataId);
    }
    void onDecodeFailed() override {
        // This failure carries the same two blocks as a success, so one reader serves both. Other
        // failures read nothing.
        if (failedWith(Reason::NotEnough)) onDecodeSuccess();
    }

    int getGearDataId() const { return m_gearDataId; }

private:
    int m_gearDataId;
};
