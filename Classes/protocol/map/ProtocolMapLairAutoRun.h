/*
 * Sends an army instead of a finished run, and gets the outcome of the fight from the reply.
 * Status, items, experience, army count and notices are read before the run itself.
 */
#pragma once

#include "data/campaign/LevelCombatData.h"
#include "data/worldmap/TroopArmy.h"
#include "protocol/Blocks.h"
#include "protocol/campaign/RunResultRequest.h"

/// Spends a ticket to finish a lair without playing it.
class ProtocolMapLairAutoRun final : public RunResultRequest {
public:
    explicit ProtocolMapLairAutoRun(TroopArmy* army) : RunResultRequest(MessageId::MapLairAutoRun), m_army(army) {}

    void encode() override {
        YkProtocol::encode();
        m_army->encode(getRequestBuffer());
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        readStatus(reply);
        readItemStatus(reply);
        readExpGain(reply);
        readPlayerField(reply, &Player::setAttackLairArmyCount);
        applyNotices(reply);
        // Comes last because the run follows the other fields in the buffer. No level is passed,
        // only the lair mode.
        readAutoRun(reply, nullptr, CombatMode::Lair);
    }

    TroopArmy* getTroopArmy() const { return m_army; }

private:
    Ref<TroopArmy> m_army;
};
