/*
 * Decodes an enemy and applies the changes that a fight makes to its power, armour and shackles.
 * Permanent and temporary power are kept apart and added up in `getPower`, and skills decide which
 * losses are resisted. Whether the enemy is the boss depends on the current run, not on its own
 * data.
 */
#include "data/campaign/CampaignEnemyData.h"

#include "data/Arithmetic.h"
#include "data/Decoding.h"
#include "data/campaign/LevelCombatData.h"
#include "yk/util/Utils.h"

void CampaignEnemyData::decode(YkSocketBuffer* buffer) {
    m_enemy = CampaignEnemyCache::getInstance()->getEnemy(buffer->readInt());
    m_skills = readRecords<CampaignEnemySkillData>(buffer);
    m_originalPower = m_power = saturated(buffer->readLongLong());
    buffer->readInto(m_armor);
    buffer->readInto(m_troopType);
    buffer->readInto(m_exp);
}

bool CampaignEnemyData::isBoss() const {
    const LevelCombatData* run = LevelCombatData::getInstance();
    const FloorCombatData* floor = run ? run->getCurrentFloorCombatData() : nullptr;
    // Without a run `floor` is null too, so this test ends before `run` is used.
    if (!floor || !run->isOnLastFloor()) return false;
    const auto& enemies = floor->getCampaignEnemyDataArray();
    return !enemies.empty() && enemies.back().get() == this;
}

CampaignEnemySkillData* CampaignEnemyData::getCampaignEnemySkillData(EnemySkillId id) const {
    return Utils::findFirst(m_skills, [id](const CampaignEnemySkillData* skill) { return skill->is(id); });
}

std::string CampaignEnemyData::getSkillImageName() const {
    for (const CampaignEnemySkillData* skill : m_skills) {
        const CampaignEnemySkill* definition = skill->getCampaignEnemySkill();
        // A resurrection with nothing left is passed over, so a later skill's thumbnail can show.
        const bool isUsedUp = skill->is(EnemySkillId::Resurrect) && skill->getLocalParam() <= 0;
        if (definition && !isUsedUp && !definition->getThumbnail().empty()) return definition->getThumbnail();
    }
    return {};
}

int64_t CampaignEnemyData::changePower(int64_t delta, bool isTemporary, bool isFromSpell) {
    const int64_t before = getPower();
    // Matters for permanent losses only; gains and temporary changes always go through.
    const bool resistsLoss =
        hasSkill(EnemySkillId::DimensionSphere) || (isFromSpell && hasSkill(EnemySkillId::SpellImmunity));
    if (isTemporary)
        changeTemporaryPower(delta);
    else if (delta > 0 || !resistsLoss)
        m_power = saturatedSum(m_power, delta);
    // Gives 0 when a loss was resisted or a second bonus was refused.
    return getPower() - before;
}

// With permanent power 0 and a bonus of 20, removal leaves a power of 1, so losing the bonus never
// defeats an enemy.
void CampaignEnemyData::changeTemporaryPower(int64_t delta) {
    if (delta > 0) {
        if (!hasTemporaryPower()) m_temporaryPower = saturated(delta);
        return;
    }
    // Blows are sized on the bonus too but taken from the permanent power, so the bonus may be all that is left.
    if (getPower() > 0) m_power = std::max<int64_t>(m_power, 1);
    m_temporaryPower = 0;
}

void CampaignEnemyData::eliminate() {
    m_power = 0;
    m_temporaryPower = 0;
}

void CampaignEnemyData::gainTemporaryArmor() {
    if (m_armor == 0 && m_temporaryArmor == TemporaryArmor::None) m_temporaryArmor = TemporaryArmor::Held;
}

void CampaignEnemyData::loseTemporaryArmor() {
    // Leaves `Broken` as it is, since resetting it would let the armour be gained again.
    if (hasTemporaryArmor()) m_temporaryArmor = TemporaryArmor::None;
}

void CampaignEnemyData::breakArmor() {
    m_armor = 0;
    if (hasTemporaryArmor()) m_temporaryArmor = TemporaryArmor::Broken;
}

void CampaignEnemyData::changeShackleTurns(int delta) {
    // A negative change counts only while shackled, so `newTurn` leaves 0 at 0. The sum is made in
    // 64 bits so that it cannot overflow before it is limited.
    if (delta >= 0 || isShackled()) m_shackleTurns = saturatedInt(int64_t{m_shackleTurns} + delta);
}
