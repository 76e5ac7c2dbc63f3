/*
 * Sends the piece, the gem's slot and the item id, then takes the item status and the state of the
 * piece from the reply instead of working them out locally.
 */
#pragma once

#include "protocol/Blocks.h"
#include "protocol/gear/GearBlocks.h"

/// Sets a gem into a slot of a piece of gear.
class ProtocolGearEmbedGem final : public YkProtocolResponse {
public:
    ProtocolGearEmbedGem(int gearDataId, int gemIndex, int itemId)
        : YkProtocolResponse(MessageId::GearEmbedGem), m_gearDataId(gearDataId), m_gemIndex(gemIndex),
          m_itemId(itemId) {}

    void encode() override {
        YkProtocol::encode();
        YkSocketBuffer* request = getRequestBuffer();
        request->writeInt(m_gearDataId);
        request->writeInt(m_gemIndex);
        request->writeInt(m_itemId);
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        readItemStatus(reply);
        readGearState(reply, m_gearDataId);
    }
    void onDecodeFailed() override {
        // Both reasons come with the blocks of a success, so the item and the piece are brought up
        // to date even though the request was refused.
        if (failedWith(Reason::NotEnough) || failedWith(Reason::AlreadyDone)) onDecodeSuccess();
    }

    int getGearDataId() const { return m_gearDataId; }
    int getGemIndex() const { return m_gemIndex; }
    int getItemId() const { return m_itemId; }

private:
    int m_gearDataId;
    int m_gemIndex;
    int m_itemId;
};
