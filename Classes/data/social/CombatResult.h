/*
 * Holds a decoded battle report as two parallel sides, left and right, each with an army result
 * and a reward list. CombatResult::decode fills the shared values and the loot, then has each
 * CombatArmyResult read its own part, and finally copies the experience and loyalty of each army
 * into that side's rewards. Before that the armies are null and the lists empty, so a reader has
 * to decode first. Apart from those appended rewards, the values are kept as received.
 */
#pragma once
/// The report of a battle: where it was fought, and what each side fielded, lost and won.

#include "data/player/Player.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <vector>

class Reward;
class YkSocketBuffer;

/// One side of a battle. Bonuses are per mille.
class CombatArmyResult final : public Object {
public:
    // Reads the fields in a fixed order, starting with the capture flag and the player and ending
    // with loyalty before experience.
    void decode(YkSocketBuffer* buffer);

    /// Whether this side's hero was captured.
    bool getIsCaptured() const { return m_isCaptured; }
    Player* getPlayer() const { return m_player; }
    int64_t getPowerLoss() const { return m_powerLoss; }
    int getTotalArmyAmount() const { return m_totalArmyAmount; }
    int getTotalArmyWounded() const { return m_totalArmyWounded; }
    int getTotalArmyDead() const { return m_totalArmyDead; }
    int getTotalTrapAmount() const { return m_totalTrapAmount; }
    int getTotalTrapDestroy() const { return m_totalTrapDestroy; }
    int getTroopAttackBonus() const { return m_troopAttackBonus; }
    int getTroopDefenceBonus() const { return m_troopDefenceBonus; }
    int getTroopHealthBonus() const { return m_troopHealthBonus; }
    int getTroopSpeedBonus() const { return m_troopSpeedBonus; }
    int getWarriorAttackBonus() const { return m_warriorAttackBonus; }
    int getWarriorDefenceBonus() const { return m_warriorDefenceBonus; }
    int getRangedAttackBonus() const { return m_rangedAttackBonus; }
    int getRangedDefenceBonus() const { return m_rangedDefenceBonus; }
    int getMageAttackBonus() const { return m_mageAttackBonus; }
    int getMageDefenceBonus() const { return m_mageDefenceBonus; }
    int getSiegeAttackBonus() const { return m_siegeAttackBonus; }
    int getSiegeDefenceBonus() const { return m_siegeDefenceBonus; }
    int getTrapAttackBonus() const { return m_trapAttackBonus; }
    int getTrapDefenceBonus() const { return m_trapDefenceBonus; }
    int getLoyaltyGain() const { return m_loyaltyGain; }
    int64_t getExpGain() const { return m_expGain; }

private:
    bool m_isCaptured = false;
    Ref<Player> m_player;
    int64_t m_powerLoss = 0;
    // The totals, wounded and dead arrive as separate numbers; none is computed from the others
    // here.
    int m_totalArmyAmount = 0;
    int m_totalArmyWounded = 0;
    int m_totalArmyDead = 0;
    int m_totalTrapAmount = 0;
    int m_totalTrapDestroy = 0;
    // From here to the trap defence a value of 125 means 12.5 percent.
    int m_troopAttackBonus = 0;
    int m_troopDefenceBonus = 0;
    int m_troopHealthBonus = 0;
    int m_troopSpeedBonus = 0;
    int m_warriorAttackBonus = 0;
    int m_warriorDefenceBonus = 0;
    int m_rangedAttackBonus = 0;
    int m_rangedDefenceBonus = 0;
    int m_mageAttackBonus = 0;
    int m_mageDefenceBonus = 0;
    int m_siegeAttackBonus = 0;
    int m_siegeDefenceBonus = 0;
    int m_trapAttackBonus = 0;
    int m_trapDefenceBonus = 0;
    // Also shown as a reward, but only when it is above 0.
    int m_loyaltyGain = 0;
    int64_t m_expGain = 0;
};

class CombatResult final : public Object {
public:
    void decode(YkSocketBuffer* buffer);

    int64_t getPowerLoss() const { return m_powerLoss; }
    int getRow() const { return m_row; }
    int getColumn() const { return m_column; }
    /// A side's loot, followed by the experience and the loyalty that it gained.
    const std::vector<Ref<Reward>>& getLeftRewardArray() const { return m_leftRewards; }
    const std::vector<Ref<Reward>>& getRightRewardArray() const { return m_rightRewards; }
    bool getIsDefenderCaptured() const { return m_isDefenderCaptured; }
    CombatArmyResult* getLeftArmyResult() const { return m_leftArmy; }
    CombatArmyResult* getRightArmyResult() const { return m_rightArmy; }

private:
    // Read as a value of its own, not summed from the power losses of the two armies.
    int64_t m_powerLoss = 0;
    // Row and column stay at -1 until a report has been read.
    int m_row = -1;
    int m_column = -1;
    std::vector<Ref<Reward>> m_leftRewards;
    std::vector<Ref<Reward>> m_rightRewards;
    bool m_isDefenderCaptured = false;
    // Null until decode has run, like the right one.
    Ref<CombatArmyResult> m_leftArmy;
    Ref<CombatArmyResult> m_rightArmy;
};
