/*
 * Asks to wear or remove a piece, then sets the worn flags from the two ids in the reply and not
 * from the fields of the request.
 */
#pragma once

#include "data/items/GearData.h"
#include "protocol/Blocks.h"

/// Puts a piece of gear on or takes it off.
class ProtocolGearUse final : public YkProtocolResponse {
public:
    ProtocolGearUse(GearData* gear, bool used) : YkProtocolResponse(MessageId::GearUse), m_gear(gear), m_used(used) {}

    void encode() override {
        YkProtocol::encode();
        YkSocketBuffer* request = getRequestBuffer();
        request->writeInt(m_gear->getId());
        request->writeFlag(m_used);
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        const int takenOff = reply->readInt();
        const int putOn = reply->readInt();
        if (reply->isBad()) return;
        Player* player = ownPlayer();
        player->refreshResources();
        // An id that matches no piece is skipped. If 12 takes the place of 7, then 7 is cleared
        // and 12 is set. Were both ids the same, the piece would end up worn.
        if (GearData* gear = player->getGearDataById(takenOff)) gear->setIsUsed(false);
        if (GearData* gear = player->getGearDataById(putOn)) gear->setIsUsed(true);
        player->sortGearData();
    }

    GearData* getGearData() const { return m_gear; }
    bool getUsed() const { return m_used; }

private:
    Ref<GearData> m_gear;
    bool m_used;
};
