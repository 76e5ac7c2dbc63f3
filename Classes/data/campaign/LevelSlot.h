#pragma once
/// One cell of a floor, and what lies in it.

#include "data/campaign/CampaignEnemyData.h"
#include "data/campaign/ManaPricedData.h"
#include "engine/core/Object.h"

class Reward;

enum class DropType : int {
    HiddenReward = 0,
    UpStair = 1,
    Scroll = 2,
    MagicCrystal = 3,
    Flag = 4,
    Morale = 5,
    Mana = 6,
    DownStair = 7, ///< Where the player arrives.
    TopStair = 8,  ///< The way out of the last floor.
    Curse = 9,
};

class LevelSlotDrop final : public Object {
public:
    explicit LevelSlotDrop(DropType type, Object* payload = nullptr) : m_type(type), m_payload(payload) {}

    DropType getType() const { return m_type; }

    /// Each is null when the payload is something else.
    Reward* getReward() const;
    ScrollData* getScrollData() const;
    FlagData* getFlagData() const;
    CurseData* getCurseData() const;
    ManaPricedData* getManaPricedData() const;

private:
    DropType m_type;
    Ref<Object> m_payload;
};

/// A slot may hold an enemy, a drop, or a drop under an enemy.
class LevelSlot final : public Object {
public:
    LevelSlot(int row, int column) : m_row(row), m_column(column) {}

    int getRow() const { return m_row; }
    int getColumn() const { return m_column; }
    bool getIsRevealed() const { return m_isRevealed; }
    void setIsRevealed(bool isRevealed) { m_isRevealed = isRevealed; }

    CampaignEnemyData* getCampaignEnemyData() const { return m_enemy; }
    void setCampaignEnemyData(CampaignEnemyData* enemy) { m_enemy = enemy; }
    LevelSlotDrop* getLevelSlotDrop() const { return m_drop; }
    void setLevelSlotDrop(LevelSlotDrop* drop) { m_drop = drop; }
    bool hasDrop(DropType type) const { return m_drop && m_drop->getType() == type; }

    /// Adds the skill's chance as turns of poison; null only forgets the skill.
    void poisoned(CampaignEnemySkillData* skill);
    /// Poison acts only while the slot is covered.
    bool isPoisoned() const { return m_poisonCooldown > 0 && !m_isRevealed; }
    CampaignEnemySkillData* getPoisonSkillData() const { return m_poisonSkill; }
    void decreasePoisonCooldown();
    void newTurn() { decreasePoisonCooldown(); }

private:
    int m_row;
    int m_column;
    bool m_isRevealed = false;
    Ref<CampaignEnemyData> m_enemy;
    Ref<LevelSlotDrop> m_drop;
    Ref<CampaignEnemySkillData> m_poisonSkill;
    int m_poisonCooldown = 0;
};
