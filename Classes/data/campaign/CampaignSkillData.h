#pragma once
/// A skill of the player or of an enemy as one run has it. Play uses these numbers, not the definition's.

#include "data/campaign/CampaignSkillCache.h"
#include "engine/core/Object.h"

class YkSocketBuffer;

class CampaignSkillData final : public Object {
public:
    void decode(YkSocketBuffer* buffer);

    /// Null for an id that the skill table does not know; such a record is no skill at all.
    CampaignSkill* getCampaignSkill() const { return m_skill; }
    bool is(CampaignSkillId id) const { return m_skill && m_skill->getId() == id; }
    int getParam() const { return m_param; }
    int getChance() const { return m_chance; }

private:
    Ref<CampaignSkill> m_skill;
    int m_param = 0;
    int m_chance = 0;
};

class CampaignEnemySkillData final : public Object {
public:
    CampaignEnemySkillData() = default;
    /// A skill gained during play, which always works.
    explicit CampaignEnemySkillData(EnemySkillId id);

    void decode(YkSocketBuffer* buffer);

    /// Null for an id that the skill table does not know; such a record is no skill at all.
    CampaignEnemySkill* getCampaignEnemySkill() const { return m_skill; }
    bool is(EnemySkillId id) const { return m_skill && m_skill->getId() == id; }
    int getParam() const { return m_param; }
    int getChance() const { return m_chance; }

    /// The skill's countdown: resurrections left, or turns until it acts again.
    int getLocalParam() const { return m_localParam; }
    /// Counts down by one. True when a recurring skill is due, and its countdown then starts again.
    bool decreaseLocalParam();

private:
    int getCountdownStart() const;

    Ref<CampaignEnemySkill> m_skill;
    int m_param = 0;
    int m_chance = 0;
    int m_localParam = 0;
};
