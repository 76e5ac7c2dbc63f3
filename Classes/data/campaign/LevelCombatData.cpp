/*
 * Builds one run from the server's reply and keeps its totals during play. Skills are decoded
 * before the floors, which look them up, and rewards are hidden last, in slots that the floors
 * left without a drop. Play then changes morale, mana, kills and obtained rewards through the
 * methods here. Decoding does not touch the shared current run; reset alone replaces it.
 */
#include "data/campaign/LevelCombatData.h"

#include "data/Arithmetic.h"
#include "data/Decoding.h"
#include "data/player/RewardKey.h"
#include "engine/core/Random.h"
#include "yk/util/Utils.h"

namespace {

Ref<LevelCombatData> s_currentRun;

} // namespace

LevelCombatData* LevelCombatData::getInstance() {
    return s_currentRun;
}

void LevelCombatData::reset(LevelCombatData* run) {
    s_currentRun = run;
}

void LevelCombatData::decode(YkSocketBuffer* buffer) {
    buffer->readInto(m_attackFlagParam);
    buffer->readInto(m_magicCrystalParam);
    buffer->readInto(m_magicCrystalSubparam);
    buffer->readInto(m_moraleParam);
    buffer->readInto(m_manaParam);
    buffer->readInto(m_scrollCost);
    buffer->readInto(m_enemyDieThreshold);
    m_moraleMax = m_morale = saturated(buffer->readLongLong());
    buffer->readInto(m_moraleCopy);
    buffer->readInto(m_mana);
    decodeSkills(buffer);
    // Rewards come before the floors in the buffer but need the floors' slots, so they wait in a
    // local list.
    const auto rewards = Reward::createListFromBuffer(buffer);
    decodeFloors(buffer);
    hideRewards(rewards);
}

void LevelCombatData::decodeSkills(YkSocketBuffer* buffer) {
    m_skills = readRecords<CampaignSkillData>(buffer);
    for (const CampaignSkillData* skill : m_skills) {
        if (!skill->is(CampaignSkillId::MoraleMax)) continue;
        const int64_t bonus = scaled(m_moraleMax, skill->getParam(), kPerMille);
        // The maximum must rise first, because changeMorale caps at it and would swallow the
        // bonus. With morale at 1000 and a param of 200, both values become 1200 and the copy
        // drops by 200.
        m_moraleMax = saturatedSum(m_moraleMax, bonus);
        changeMorale(bonus);
    }
}

void LevelCombatData::decodeFloors(YkSocketBuffer* buffer) {
    const int floorCount = buffer->readInt();
    int column = randomSingleBelow(FloorCombatData::kColumnCount);
    int row = randomSingleBelow(FloorCombatData::kRowCount);
    // A bad buffer ends the loop, so a count larger than the data does not go on adding floors.
    for (int i = 0; i < floorCount && !buffer->isBad(); ++i) {
        FloorCombatData* floor = m_floors.emplace_back(makeRef<FloorCombatData>());
        floor->decode(buffer, *this, row, column, i == floorCount - 1);
        m_enemyCount += static_cast<int>(floor->getCampaignEnemyDataArray().size());
        // The player arrives on the next floor where this one was left.
        row = floor->getUpstairLevelSlot()->getRow();
        column = floor->getUpstairLevelSlot()->getColumn();
    }
}

// The free slots of all floors form one pool, so the rewards are not spread evenly by floor. Once
// the pool is empty, the remaining pieces are left out.
void LevelCombatData::hideRewards(const std::vector<Ref<Reward>>& rewards) {
    FloorCombatData::Slots hidingPlaces;
    for (const FloorCombatData* floor : m_floors)
        std::ranges::copy(floor->getNoDropSlotArray(), std::back_inserter(hidingPlaces));

    for (const Reward* reward : rewards) {
        const auto key = RewardKey::of(*reward);
        if (!key) continue;
        const int64_t amount = reward->getDisplayAmount();
        // An amount of 250 with a single amount of 100 becomes two pieces of 100. With a single
        // amount of 0, as in a lair, the whole reward is one piece.
        const int single = m_level && m_mode != CombatMode::Lair ? m_level->getRewardSingleAmount(reward) : 0;
        // What is left over from cutting a reward into pieces is not hidden.
        for (int64_t pieces = single > 0 ? amount / single : 1; pieces > 0 && !hidingPlaces.empty(); --pieces) {
            const Ref<Reward> piece = key->createReward(single > 0 ? single : amount);
            Utils::takeRandomElement(hidingPlaces)
                ->setLevelSlotDrop(makeRef<LevelSlotDrop>(DropType::HiddenReward, piece));
        }
    }
}

void LevelCombatData::changeMorale(int64_t delta) {
    // The copy moves by what morale really changes, not by delta: at 900 of 1000, a delta of 300
    // raises morale by 100 and lowers the copy by 100.
    const int64_t morale = std::min(saturatedSum(m_morale, delta), m_moraleMax);
    // The server chose the copy and checks the sum, so the copy wraps around as the server's own 64 bits do.
    m_moraleCopy = static_cast<int64_t>(static_cast<uint64_t>(m_moraleCopy) + static_cast<uint64_t>(m_morale - morale));
    // Stored last, since the copy's change is worked out from the old value.
    m_morale = morale;
}

void LevelCombatData::changeMana(int delta) {
    // The sum is formed in 64 bits, so it cannot overflow before it is limited to the int range.
    m_mana = saturatedInt(int64_t{m_mana} + delta);
}

void LevelCombatData::changeAttackEfficiency(int delta) {
    m_attackEfficiency = saturatedInt(int64_t{m_attackEfficiency} + delta);
}

CampaignSkillData* LevelCombatData::getCampaignSkillData(CampaignSkillId id) const {
    return Utils::findFirst(m_skills, [id](const CampaignSkillData* skill) { return skill->is(id); });
}

FloorCombatData* LevelCombatData::getCurrentFloorCombatData() const {
    return Utils::elementOrZero(m_floors, m_currentFloorIndex);
}

void LevelCombatData::nextFloor() {
    if (!isOnLastFloor()) ++m_currentFloorIndex;
}

void LevelCombatData::increaseEnemyKill(const CampaignEnemyData* enemy) {
    ++m_enemyKillCount;
    m_expGain = saturatedSum(m_expGain, enemy->getExp());
}

int LevelCombatData::getScore() const {
    return static_cast<int>(scaled(m_enemyKillCount, 100, m_enemyCount));
}

int LevelCombatData::getRank() const {
    // Reaching the exit earns the first star, whatever its threshold says.
    const auto& thresholds = CampaignCache::getInstance()->getCampaignRankThreshold();
    // The highest rank is tested first. If thresholds[1] is 50 and thresholds[2] is 90, a score of
    // 75 gives 2.
    if (getScore() >= thresholds[2]) return 3;
    return getScore() >= thresholds[1] ? 2 : 1;
}

void LevelCombatData::addReward(Reward* reward) {
    if (!reward) return;
    const auto key = RewardKey::of(*reward);
    for (Ref<Reward>& obtained : m_obtainedRewards) {
        // A reward without a key merges with nothing and gets an entry of its own.
        if (!key || RewardKey::of(*obtained) != key) continue;
        obtained = key->createReward(saturatedSum(obtained->getDisplayAmount(), reward->getDisplayAmount()));
        return;
    }
    m_obtainedRewards.emplace_back(reward);
}
