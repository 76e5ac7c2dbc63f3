#pragma once
/// An enemy on a floor, with its power, armour, shackles and skills.

#include "data/campaign/CampaignEnemyCache.h"
#include "data/campaign/CampaignSkillData.h"
#include "data/troops/Troop.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <string>
#include <vector>

class CampaignEnemyData final : public Object {
public:
    void decode(YkSocketBuffer* buffer);

    /// Null for an id that the enemy table does not know.
    CampaignEnemy* getCampaignEnemy() const { return m_enemy; }
    void setCampaignEnemy(CampaignEnemy* enemy) { m_enemy = enemy; }
    TroopType getTroopType() const { return m_troopType; }
    /// The hero experience for defeating it.
    int64_t getExp() const { return m_exp; }
    /// The last enemy of the current run's last floor, once the player is on that floor.
    bool isBoss() const;

    std::vector<Ref<CampaignEnemySkillData>>& getSkillDataArray() { return m_skills; }
    CampaignEnemySkillData* getCampaignEnemySkillData(EnemySkillId id) const;
    bool hasSkill(EnemySkillId id) const { return getCampaignEnemySkillData(id) != nullptr; }
    /// The thumbnail that marks the enemy on the board; empty when none of its skills shows one.
    std::string getSkillImageName() const;

    /// Includes the temporary bonus.
    int64_t getPower() const { return m_power + m_temporaryPower; }
    int64_t getOriginalPower() const { return m_originalPower; }
    bool hasTemporaryPower() const { return m_temporaryPower > 0; }
    /// Answers the change that took effect. A temporary gain does not stack, and a temporary change of 0 or less
    /// removes the whole bonus. A permanent loss may be resisted.
    int64_t changePower(int64_t delta, bool isTemporary, bool isFromSpell);
    void eliminate();

    bool hasArmor() const { return m_armor > 0 || hasTemporaryArmor(); }
    bool hasTemporaryArmor() const { return m_temporaryArmor == TemporaryArmor::Held; }
    /// Temporary armour that was broken cannot be gained again.
    bool alreadyBreakTemporaryArmor() const { return m_temporaryArmor == TemporaryArmor::Broken; }
    void gainTemporaryArmor();
    void loseTemporaryArmor();
    void breakArmor();

    bool isShackled() const { return m_shackleTurns > 0; }
    void changeShackleTurns(int delta);
    void newTurn() { changeShackleTurns(-1); }

private:
    enum class TemporaryArmor { None, Held, Broken };

    void changeTemporaryPower(int64_t delta);

    Ref<CampaignEnemy> m_enemy;
    std::vector<Ref<CampaignEnemySkillData>> m_skills;
    int64_t m_power = 0;
    int64_t m_originalPower = 0;
    int64_t m_temporaryPower = 0;
    int m_armor = 0;
    TemporaryArmor m_temporaryArmor = TemporaryArmor::None;
    int m_shackleTurns = 0;
    TroopType m_troopType = TroopType::Unknown;
    int64_t m_exp = 0;
};
