/*
 * Sends whether the army is the player's own, then the army. The reply starts with a flag and the
 * status, and the two unit lists are read only if the flag is set.
 */
#pragma once

#include "data/social/ReconResult.h"
#include "data/worldmap/TroopArmy.h"
#include "protocol/Blocks.h"

/// Reads the troops of one of the player's armies, or pays to scout a hostile one.
class ProtocolArmyQueryDetail final : public YkProtocolResponse {
public:
    ProtocolArmyQueryDetail(TroopArmy* army, bool isOwn)
        : YkProtocolResponse(MessageId::ArmyQueryDetail), m_army(army), m_isOwn(isOwn) {}

    void encode() override {
        YkProtocol::encode();
        YkSocketBuffer* request = getRequestBuffer();
        request->writeFlag(m_isOwn);
        m_army->encode(request);
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        reply->readInto(m_isRevealed);
        // Read before the flag is tested, because the status comes even when the scouts failed.
        readStatus(reply);
        if (!m_isRevealed) return;
        // Both lists hold the same type of record, so only their order tells the army's own units
        // from the reinforcements.
        m_units = readRecords<TroopMarchUnit>(reply);
        m_reinforcements = readRecords<TroopMarchUnit>(reply);
    }

    TroopArmy* getTroopArmy() const { return m_army; }
    /// False if the scouts failed.
    bool getIsSuccess() const { return m_isRevealed; }
    const std::vector<Ref<TroopMarchUnit>>& getSelfUnitArray() const { return m_units; }
    const std::vector<Ref<TroopMarchUnit>>& getReinforcementUnitArray() const { return m_reinforcements; }

private:
    Ref<TroopArmy> m_army;
    bool m_isOwn;
    // Also false while no reply has come, so it means a failed scouting only after a success.
    bool m_isRevealed = false;
    std::vector<Ref<TroopMarchUnit>> m_units;
    std::vector<Ref<TroopMarchUnit>> m_reinforcements;
};
