/*
 * Sends which side to list, then reads the counts of both sides and one list of armies. The
 * player's total is updated on the way.
 */
#pragma once

#include "data/Arithmetic.h"
#include "data/worldmap/TroopArmy.h"
#include "protocol/Blocks.h"
#include "protocol/WithUserObject.h"

// Sent to the server as numbers, so the values must stay as they are.
enum class ArmyListMode : int { Own = 0, Hostile = 1 };

/// Lists the player's own armies or the hostile ones, and counts both.
class ProtocolArmyQueryList final : public YkProtocolResponse, public WithUserObject {
public:
    explicit ProtocolArmyQueryList(ArmyListMode mode) : YkProtocolResponse(MessageId::ArmyQueryList), m_mode(mode) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeInt(static_cast<int>(m_mode));
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        reply->readInto(m_ownCount);
        reply->readInto(m_hostileCount);
        // 2 own and 3 hostile armies make 5. The sum is made in 64 bits because two large counts
        // could overflow an int. If the reply broke off within the counts, the player keeps the
        // former total.
        if (!reply->isBad()) ownPlayer()->setArmyCount(saturatedInt(int64_t{m_ownCount} + m_hostileCount));
        m_armies = readRecords<TroopArmy>(reply);
    }

    ArmyListMode getMode() const { return m_mode; }
    int getSelfArmyCount() const { return m_ownCount; }
    int getEnemyArmyCount() const { return m_hostileCount; }
    const std::vector<Ref<TroopArmy>>& getArmyArray() const { return m_armies; }

private:
    ArmyListMode m_mode;
    int m_ownCount = 0;
    int m_hostileCount = 0;
    std::vector<Ref<TroopArmy>> m_armies;
};
