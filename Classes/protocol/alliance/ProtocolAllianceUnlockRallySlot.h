/*
 * Sends the army, the slot's index and whom it is for, then decodes the answer into the caller's
 * slot object. A success brings the item status and the slot; a refusal brings one of them,
 * depending on its reason.
 */
#pragma once

#include "data/worldmap/TroopArmy.h"
#include "protocol/Blocks.h"

/// Spends a war horn to open a slot of a rally, for the player or for any member.
class ProtocolAllianceUnlockRallySlot final : public YkProtocolResponse {
public:
    ProtocolAllianceUnlockRallySlot(TroopArmy* army, int slotIndex, TroopArmySlot* slot, bool forSelf)
        : YkProtocolResponse(MessageId::AllianceUnlockRallySlot), m_army(army), m_slotIndex(slotIndex), m_slot(slot),
          m_forSelf(forSelf) {}

    void encode() override {
        YkProtocol::encode();
        YkSocketBuffer* request = getRequestBuffer();
        m_army->encode(request);
        request->writeInt(m_slotIndex);
        request->writeFlag(m_forSelf);
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        readItemStatus(reply);
        m_slot->decode(reply);
    }
    void onDecodeFailed() override {
        YkSocketBuffer* reply = getResponseBuffer();
        // The slot was open already, so its present state replaces the stale local one.
        if (failedWith(Reason::AlreadyDone)) m_slot->decode(reply);
        if (failedWith(Reason::NotEnough)) readItemStatus(reply);
    }

private:
    Ref<TroopArmy> m_army;
    int m_slotIndex;
    // Must be the slot that m_slotIndex names, since only the index is sent but the answer is
    // written here.
    Ref<TroopArmySlot> m_slot;
    bool m_forSelf;
};
