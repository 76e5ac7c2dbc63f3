#pragma once
/// One run of the level-floor game. The client plays it alone and reports only the outcome.

#include "data/campaign/CampaignCache.h"
#include "data/campaign/FloorCombatData.h"
#include "data/worldmap/TroopArmy.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <vector>

class Reward;

enum class CombatMode : int { Campaign = 0, Lair = 1 };

class LevelCombatData final : public Object {
public:
    static constexpr int kFullAttackEfficiency = 1000;

    /// The current run, or null. It stays current after its screen has gone, for the result popups.
    static LevelCombatData* getInstance();
    static void reset(LevelCombatData* run);

    /// `level` is null for the automatic run of a lair, which only holds rewards.
    LevelCombatData(Level* level, CombatMode mode) : m_level(level), m_mode(mode) {}

    /// Reads the starting state, lays out the floors and hides the rewards on them. The run need not be current yet,
    /// so a bad reply can be dropped without disturbing the previous one.
    void decode(YkSocketBuffer* buffer);

    Level* getLevel() const { return m_level; }
    CombatMode getMode() const { return m_mode; }
    /// The army at the lair; null in the campaign.
    TroopArmy* getTroopArmy() const { return m_troopArmy; }
    void setTroopArmy(TroopArmy* army) { m_troopArmy = army; }
    /// Where the combat screen goes back to: the `Campaign`, or the lair's `WorldMapCoord`.
    Object* getUserObject() const { return m_userObject; }
    void setUserObject(Object* object) { m_userObject = object; }

    // The level's tuning, per mille where it is a share.
    int getAttackFlagParam() const { return m_attackFlagParam; }
    int getMagicCrystalParam() const { return m_magicCrystalParam; }
    int getMagicCrystalSubparam() const { return m_magicCrystalSubparam; }
    int getMoraleParam() const { return m_moraleParam; }
    int getManaParam() const { return m_manaParam; }
    int getScrollCost() const { return m_scrollCost; }
    int getEnemyDieThreshold() const { return m_enemyDieThreshold; }

    int64_t getMorale() const { return m_morale; }
    int64_t getMoraleMax() const { return m_moraleMax; }
    /// Moves against morale, so that the server finds their sum unchanged.
    int64_t getMoraleCopy() const { return m_moraleCopy; }
    /// Morale stops at its maximum but may fall below 0.
    void changeMorale(int64_t delta);
    int getMana() const { return m_mana; }
    void changeMana(int delta);
    /// The share of an enemy's power that a strike takes, per mille.
    int getAttackEfficiency() const { return m_attackEfficiency; }
    void changeAttackEfficiency(int delta);

    const std::vector<Ref<CampaignSkillData>>& getCampaignSkillDataArray() const { return m_skills; }
    /// Null when the player lacks the skill.
    CampaignSkillData* getCampaignSkillData(CampaignSkillId id) const;

    const std::vector<Ref<FloorCombatData>>& getFloorCombatDataArray() const { return m_floors; }
    int getCurrentFloorIndex() const { return m_currentFloorIndex; }
    /// Null only for a run without floors.
    FloorCombatData* getCurrentFloorCombatData() const;
    bool isOnLastFloor() const { return m_currentFloorIndex + 1 >= std::ssize(m_floors); }
    /// Stays on the last floor.
    void nextFloor();

    void increaseEnemyKill(const CampaignEnemyData* enemy);
    int getEnemyCount() const { return m_enemyCount; }
    int64_t getExpGain() const { return m_expGain; }
    /// The percentage of all enemies defeated.
    int getScore() const;
    /// The stars earned, 1 to 3.
    int getRank() const;
    /// Records a reward that was picked up, merging it with an earlier one of the same kind and id.
    void addReward(Reward* reward);
    const std::vector<Ref<Reward>>& getRewardObtainArray() const { return m_obtainedRewards; }

    // The board's notes on the touch being played out.
    float getCurrentDelayTime() const { return m_currentDelayTime; }
    void setCurrentDelayTime(float seconds) { m_currentDelayTime = seconds; }
    bool getIsNewTurn() const { return m_isNewTurn; }
    void setIsNewTurn(bool isNewTurn) { m_isNewTurn = isNewTurn; }
    bool getIsSwitching() const { return m_isSwitching; }
    void setIsSwitching(bool isSwitching) { m_isSwitching = isSwitching; }

private:
    void decodeSkills(YkSocketBuffer* buffer);
    void decodeFloors(YkSocketBuffer* buffer);
    void hideRewards(const std::vector<Ref<Reward>>& rewards);

    Ref<Level> m_level;
    CombatMode m_mode;
    Ref<TroopArmy> m_troopArmy;
    Ref<Object> m_userObject;

    int m_attackFlagParam = 0;
    int m_magicCrystalParam = 0;
    int m_magicCrystalSubparam = 0;
    int m_moraleParam = 0;
    int m_manaParam = 0;
    int m_scrollCost = 0;
    int m_enemyDieThreshold = 0;

    int64_t m_moraleMax = 0;
    int64_t m_morale = 0;
    int64_t m_moraleCopy = 0;
    int m_mana = 0;
    int m_attackEfficiency = kFullAttackEfficiency;
    std::vector<Ref<CampaignSkillData>> m_skills;

    std::vector<Ref<FloorCombatData>> m_floors;
    int m_currentFloorIndex = 0;
    int m_enemyCount = 0;
    int m_enemyKillCount = 0;
    int64_t m_expGain = 0;
    std::vector<Ref<Reward>> m_obtainedRewards;

    float m_currentDelayTime = 0;
    bool m_isNewTurn = false;
    bool m_isSwitching = false;
};
