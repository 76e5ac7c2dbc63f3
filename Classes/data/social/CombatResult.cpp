/*
 * Fills a battle report from the server's buffer and then adds each side's experience and loyalty
 * to its loot list. The gains are part of the army records, which arrive after both loot lists, so
 * they can be appended only once everything has been read.
 */
#include "data/social/CombatResult.h"

#include "data/Decoding.h"
#include "data/player/Reward.h"

namespace {

/// The report shows what a side gained in experience and loyalty among its loot.
void appendGains(std::vector<Ref<Reward>>& rewards, const CombatArmyResult& army) {
    // Experience gets an entry even at 0, loyalty only above 0: gains of 500 and 0 add one entry,
    // 500 and 20 add two.
    rewards.push_back(makeRef<RewardResource>(Status::Exp, army.getExpGain()));
    if (army.getLoyaltyGain() > 0)
        rewards.push_back(makeRef<RewardResource>(Status::AllianceLoyalty, army.getLoyaltyGain()));
}

} // namespace

void CombatArmyResult::decode(YkSocketBuffer* buffer) {
    buffer->readInto(m_isCaptured);
    m_player = readRecord(buffer, &Player::decodeBasic);
    buffer->readInto(m_powerLoss);
    // The order inside the braces is the order of the values in the buffer; moving a name gives it
    // another field's number.
    for (int* count :
         {&m_totalArmyAmount, &m_totalArmyWounded, &m_totalArmyDead, &m_totalTrapAmount, &m_totalTrapDestroy})
        buffer->readInto(*count);
    for (int* bonus :
         {&m_troopAttackBonus, &m_troopDefenceBonus, &m_troopHealthBonus, &m_troopSpeedBonus, &m_warriorAttackBonus,
          &m_warriorDefenceBonus, &m_rangedAttackBonus, &m_rangedDefenceBonus, &m_mageAttackBonus, &m_mageDefenceBonus,
          &m_siegeAttackBonus, &m_siegeDefenceBonus, &m_trapAttackBonus, &m_trapDefenceBonus})
        buffer->readInto(*bonus);
    buffer->readInto(m_loyaltyGain);
    buffer->readInto(m_expGain);
}

void CombatResult::decode(YkSocketBuffer* buffer) {
    buffer->readInto(m_powerLoss);
    buffer->readInto(m_row);
    buffer->readInto(m_column);
    // Assigning new lists drops the gains appended by an earlier decode, so they don't pile up.
    m_leftRewards = Reward::createListFromBuffer(buffer);
    m_rightRewards = Reward::createListFromBuffer(buffer);
    m_leftArmy = readRecord<CombatArmyResult>(buffer);
    m_rightArmy = readRecord<CombatArmyResult>(buffer);
    buffer->readInto(m_isDefenderCaptured);
    // The lines below dereference both armies, so a bad buffer has to leave first.
    if (buffer->isBad()) return;
    appendGains(m_leftRewards, *m_leftArmy);
    appendGains(m_rightRewards, *m_rightArmy);
}
