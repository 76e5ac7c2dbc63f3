/*
 * Sends the ally's id and reads two numbers, the amount and then the capacity. The request does
 * not work out the room left: 300 of 1000 is reported as those two numbers.
 */
#pragma once

#include "protocol/Blocks.h"

/// Asks how much room an ally's city has for reinforcements.
class ProtocolReinforcementQueryAlliance final : public YkProtocolResponse {
public:
    explicit ProtocolReinforcementQueryAlliance(Player* ally)
        : YkProtocolResponse(MessageId::ReinforcementQueryAlliance), m_ally(ally) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeLongLong(m_ally->getID());
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        reply->readInto(m_amount);
        reply->readInto(m_capacity);
    }

    Player* getAlly() const { return m_ally; }
    int getAmount() const { return m_amount; }
    // Changes only this object; nothing is sent.
    void setAmount(int amount) { m_amount = amount; }
    int getCapacity() const { return m_capacity; }
    void setCapacity(int capacity) { m_capacity = capacity; }

private:
    Ref<Player> m_ally;
    // Both stay 0 until a success is decoded.
    int m_amount = 0;
    int m_capacity = 0;
};
