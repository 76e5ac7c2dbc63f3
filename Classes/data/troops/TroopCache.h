#pragma once
/// The troops and traps of the game, and the rules for how long a march takes and what scouting risks and costs.

#include "data/DefinitionTable.h"
#include "data/troops/Troop.h"

class TroopCache final : public RecordTable<TroopCache, Troop> {
public:
    TroopCache() : RecordTable("troops.xml", Troop::kLabel, "troop") {}

    void unload() override;

    const std::vector<Ref<Troop>>& getTroopArray() const { return records(); }
    /// Logs an unknown id and answers null.
    Troop* getTroop(int id) const;
    /// Of equal tiers, the first in the file; null when the signed-in player has unlocked none of that type.
    Troop* getTopTierUnlockedTroop(TroopType type) const;
    int getTierMax() const;

    /// Milliseconds for a distance in cells, at a troop's speed with a per-mille bonus.
    int64_t getMoveDuration(float distance, int speed, int64_t bonus) const;
    int64_t getMoveDuration(int row1, int column1, int row2, int column2, int speed, int64_t bonus) const;
    /// The signed-in player's per-mille chance against a stronghold of that level.
    int getScoutChance(int level) const;
    /// The ore that the signed-in player pays to scout a stronghold of that level.
    int64_t getScoutCost(int level) const;

    /// The per-mille share of a troop's training costs that healing it takes.
    int getHealCostRatio() const { return m_healCostRatio; }
    int getMoveNumerator() const { return m_moveNumerator; }
    int getMoveSpeedBase() const { return m_moveSpeedBase; }
    int getMoveSpeedFactor() const { return m_moveSpeedFactor; }
    int getScoutSpeed() const { return m_scoutSpeed; }
    int getScoutChanceBase() const { return m_scoutChanceBase; }
    int getScoutChanceLevelFactor() const { return m_scoutChanceLevelFactor; }
    int64_t getScoutCostBaseFactorA() const { return m_scoutCostBaseFactorA; }
    int64_t getScoutCostBaseFactorB() const { return m_scoutCostBaseFactorB; }
    int64_t getScoutCostLevelDeltaFactor() const { return m_scoutCostLevelDeltaFactor; }
    const std::string& getScoutAnimation() const { return m_scoutAnimation; }
    int getScoutAnimationCount() const { return m_scoutAnimationCount; }

private:
    bool read(const XmlElement& root) override;

    int m_healCostRatio = 0;
    int m_moveNumerator = 0;
    int m_moveSpeedBase = 0;
    int m_moveSpeedFactor = 0;
    int m_scoutSpeed = 0;
    int m_scoutChanceBase = 0;
    int m_scoutChanceLevelFactor = 0;
    int64_t m_scoutCostBaseFactorA = 0;
    int64_t m_scoutCostBaseFactorB = 0;
    int64_t m_scoutCostLevelDeltaFactor = 0;
    std::string m_scoutAnimation;
    int m_scoutAnimationCount = 0;
};
