/*
 * Sends the army that stands for the rally; ArmySlotsRequest reads the reply and holds the amount,
 * the capacity and the slots.
 */
#pragma once

#include "data/worldmap/TroopArmy.h"
#include "protocol/army/ArmySlotsRequest.h"

/// Reads who has joined a rally.
class ProtocolArmyQueryRallyStatus final : public ArmySlotsRequest {
public:
    explicit ProtocolArmyQueryRallyStatus(TroopArmy* army)
        : ArmySlotsRequest(MessageId::ArmyQueryRallyStatus), m_army(army) {}

    void encode() override {
        YkProtocol::encode();
        m_army->encode(getRequestBuffer());
    }

    TroopArmy* getTroopArmy() const { return m_army; }

private:
    Ref<TroopArmy> m_army;
};
