/*
 * Reads the reply that requests for a joint army share: amount, capacity, then the slots. A
 * subclass passes its message id to the inherited constructor and encodes its own request.
 */
#pragma once

#include "data/worldmap/TroopArmy.h"
#include "protocol/Blocks.h"

/// A request for the make-up of an army to which several allies contribute.
class ArmySlotsRequest : public YkProtocolResponse {
public:
    // Final, so a subclass cannot read a different layout.
    void onDecodeSuccess() final {
        YkSocketBuffer* reply = getResponseBuffer();
        reply->readInto(m_amount);
        reply->readInto(m_capacity);
        m_slots = readRecords<TroopArmySlot>(reply);
    }

    int getArmyAmount() const { return m_amount; }
    int getArmyCapacity() const { return m_capacity; }
    const std::vector<Ref<TroopArmySlot>>& getArmySlotArray() const { return m_slots; }

protected:
    using YkProtocolResponse::YkProtocolResponse;

private:
    int m_amount = 0;
    int m_capacity = 0;
    std::vector<Ref<TroopArmySlot>> m_slots;
};
