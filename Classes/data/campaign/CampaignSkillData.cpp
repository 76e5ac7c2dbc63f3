/*
 * Fills skill records from the buffer and runs the countdown of enemy skills. Decoding turns an id
 * into its cached definition, then reads param and chance; the countdown start depends on all
 * three, so it is set last.
 */
#include "data/campaign/CampaignSkillData.h"

#include "yk/network/YkSocketBuffer.h"

namespace {

constexpr int kCertain = 100;

} // namespace

void CampaignSkillData::decode(YkSocketBuffer* buffer) {
    m_skill = CampaignSkillCache::getInstance()->getSkill(buffer->readInt());
    buffer->readInto(m_param);
    buffer->readInto(m_chance);
}

CampaignEnemySkillData::CampaignEnemySkillData(EnemySkillId id)
    : m_skill(CampaignSkillCache::getInstance()->getEnemySkill(id)), m_chance(kCertain) {}

void CampaignEnemySkillData::decode(YkSocketBuffer* buffer) {
    m_skill = CampaignSkillCache::getInstance()->getEnemySkill(static_cast<EnemySkillId>(buffer->readInt()));
    buffer->readInto(m_param);
    buffer->readInto(m_chance);
    m_localParam = getCountdownStart();
}

int CampaignEnemySkillData::getCountdownStart() const {
    if (is(EnemySkillId::Resurrect)) return 1;
    if (is(EnemySkillId::RangedAttack)) return m_param;
    if (is(EnemySkillId::Grow)) return m_chance;
    return 0;
}

// Grow with a chance of 3 returns false, false, true and is then back at 3. Resurrect goes from 1
// to 0 and stays there, returning false each time.
bool CampaignEnemySkillData::decreaseLocalParam() {
    if (m_localParam <= 0) return false;
    --m_localParam;
    if (m_localParam > 0 || is(EnemySkillId::Resurrect)) return false;
    m_localParam = getCountdownStart();
    return true;
}
