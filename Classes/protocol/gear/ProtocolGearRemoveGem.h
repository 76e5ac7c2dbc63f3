/*
 * Sends the piece and the gem's slot, then takes the item status and the state of the piece from
 * the reply.
 */
#pragma once

#include "protocol/Blocks.h"
#include "protocol/gear/GearBlocks.h"

/// Takes a gem out of a piece of gear.
class ProtocolGearRemoveGem final : public YkProtocolResponse {
public:
    ProtocolGearRemoveGem(int gearDataId, int gemIndex)
        : YkProtocolResponse(MessageId::GearRemoveGem), m_gearDataId(gearDataId), m_gemIndex(gemIndex) {}

    void encode() override {
        YkProtocol::encode();
        YkSocketBuffer* request = getRequestBuffer();
        request->writeInt(m_gearDataId);
        request->writeInt(m_gemIndex);
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        readItemStatus(reply);
        readGearState(reply, m_gearDataId);
    }
    void onDecodeFailed() override {
        YkSocketBuffer* reply = getResponseBuffer();
        if (failedWith(Reason::AlreadyDone)) {
            // Here the inventory stands where a success has an item status, so `onDecodeSuccess`
            // can't be reused as it is for setting a gem. The state of the piece follows in both.
            ownPlayer()->decodeInventory(reply);
            readGearState(reply, m_gearDataId);
        }
    }

    int getGearDataId() const { return m_gearDataId; }
    int getGemIndex() const { return m_gemIndex; }

private:
    int m_gearDataId;
    int m_gemIndex;
};
