/*
 * Gives typed access to a slot's drop and keeps its poison countdown. The casts go by the
 * payload's real class, not by the drop type.
 */
#include "data/campaign/LevelSlot.h"

#include "data/Arithmetic.h"
#include "data/player/Reward.h"

Reward* LevelSlotDrop::getReward() const {
    return dynamic_cast<Reward*>(m_payload.get());
}

ScrollData* LevelSlotDrop::getScrollData() const {
    return dynamic_cast<ScrollData*>(m_payload.get());
}

FlagData* LevelSlotDrop::getFlagData() const {
    return dynamic_cast<FlagData*>(m_payload.get());
}

CurseData* LevelSlotDrop::getCurseData() const {
    return dynamic_cast<CurseData*>(m_payload.get());
}

ManaPricedData* LevelSlotDrop::getManaPricedData() const {
    return dynamic_cast<ManaPricedData*>(m_payload.get());
}

void LevelSlot::poisoned(CampaignEnemySkillData* skill) {
    m_poisonSkill = skill;
    // Doses add up while the newest skill replaces the earlier one: 2 turns left plus a chance of
    // 3 make 5.
    if (skill) m_poisonCooldown = saturatedInt(int64_t{m_poisonCooldown} + skill->getChance());
}

void LevelSlot::decreasePoisonCooldown() {
    if (m_poisonCooldown > 0) --m_poisonCooldown;
}
