/*
 * Sends the army to recall and reads one player field from the reply, the lair attack count; the
 * army object itself is not changed here.
 */
#pragma once

#include "data/worldmap/TroopArmy.h"
#include "protocol/Blocks.h"

/// Orders an army home.
class ProtocolArmyReturn final : public YkProtocolResponse {
public:
    explicit ProtocolArmyReturn(TroopArmy* army) : YkProtocolResponse(MessageId::ArmyReturn), m_army(army) {}

    void encode() override {
        YkProtocol::encode();
        m_army->encode(getRequestBuffer());
    }
    void onDecodeSuccess() override { readPlayerField(getResponseBuffer(), &Player::setAttackLairArmyCount); }

    TroopArmy* getTroopArmy() const { return m_army; }

private:
    Ref<TroopArmy> m_army;
};
