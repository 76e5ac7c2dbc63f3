/*
 * Answers questions about one floor and applies the effects that reach several of its slots. The
 * slots lie in one vector, row after row, and the queries share a few small predicates, so
 * covered, clear and enemy-held mean the same throughout. Neighbour checks step freely over the
 * edge of the grid, because getSlot gives null there and each caller decides what that means.
 * Query results are computed afresh from the slots, so a slot just revealed or an enemy just
 * removed counts in the next call.
 */
#include "data/campaign/FloorCombatData.h"

#include "data/Arithmetic.h"
#include "yk/util/Utils.h"

#include <algorithm>

namespace {

struct Step {
    int down;
    int across;
};

constexpr Step kSides[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
constexpr Step kSurrounding[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

// Keeps the order of the slots and leaves the source list untouched. The result refers to the same
// slot objects, so changes made through it reach the floor.
FloorCombatData::Slots slotsWhere(const FloorCombatData::Slots& slots, auto&& accepts) {
    FloorCombatData::Slots accepted;
    std::ranges::copy_if(slots, std::back_inserter(accepted), accepts);
    return accepted;
}

bool holdsEnemy(const LevelSlot* slot) {
    return slot->getCampaignEnemyData() != nullptr;
}

bool showsEnemy(const LevelSlot* slot) {
    return slot->getIsRevealed() && holdsEnemy(slot);
}

bool isClear(const LevelSlot* slot) {
    return slot->getIsRevealed() && !holdsEnemy(slot);
}

/// A flag or curse acts only once it lies in the open.
const LevelSlotDrop* getOpenDrop(const LevelSlot* slot) {
    return isClear(slot) ? slot->getLevelSlotDrop() : nullptr;
}

/// A crystal also reaches what lies under a revealed enemy.
ManaPricedData* getRevealedManaPricedData(const LevelSlot* slot) {
    const LevelSlotDrop* drop = slot->getLevelSlotDrop();
    return slot->getIsRevealed() && drop ? drop->getManaPricedData() : nullptr;
}

} // namespace

FloorCombatData::FloorCombatData() {
    // Rows must be filled one after another, because getSlot computes the position: row 2, column
    // 3 is 2 * 6 + 3 = 15.
    for (int row = 0; row < kRowCount; ++row)
        for (int column = 0; column < kColumnCount; ++column) m_slots.push_back(makeRef<LevelSlot>(row, column));
}

LevelSlot* FloorCombatData::getSlot(int row, int column) const {
    // Row and column are checked separately, since column 6 of row 0 would otherwise give index 6,
    // which is the first slot of row 1.
    if (row < 0 || row >= kRowCount || column < 0 || column >= kColumnCount) return nullptr;
    return m_slots[row * kColumnCount + column];
}

bool FloorCombatData::isSlotClear(int row, int column) const {
    const LevelSlot* slot = getSlot(row, column);
    return slot && isClear(slot);
}

bool FloorCombatData::isSlotHasBlockedEnemy(int row, int column) const {
    const LevelSlot* slot = getSlot(row, column);
    if (!slot || !showsEnemy(slot)) return false;
    const CampaignEnemyData* enemy = slot->getCampaignEnemyData();
    // A shackled or Meek enemy is in view but guards nothing.
    return !enemy->isShackled() && !enemy->hasSkill(EnemySkillId::Meek);
}

bool FloorCombatData::isSlotBlockedByEnemy(int row, int column) const {
    const auto guards = [&](Step step) { return isSlotHasBlockedEnemy(row + step.down, column + step.across); };
    // Diagonal neighbours count as well. A position outside the grid passes checkRevealed, so it
    // is not blocked here even when an enemy stands next to it.
    return !checkRevealed(row, column) && std::ranges::any_of(kSurrounding, guards);
}

bool FloorCombatData::isSlotBlocked(int row, int column) const {
    const LevelSlot* slot = getSlot(row, column);
    if (!slot) return true;
    // On a fully covered floor no slot is clear, so without this exemption every slot would count
    // as blocked, the arrival slot included. It comes before the guard test, so an enemy beside
    // the arrival slot does not close it either.
    if (slot->hasDrop(DropType::DownStair)) return false;
    const auto givesAccess = [&](Step step) { return isSlotClear(row + step.down, column + step.across); };
    // Guards reach diagonally but access does not: a covered slot whose only clear neighbour lies
    // diagonally stays blocked.
    return isSlotBlockedByEnemy(row, column) || std::ranges::none_of(kSides, givesAccess);
}

bool FloorCombatData::checkRevealed(int row, int column) const {
    const LevelSlot* slot = getSlot(row, column);
    return !slot || slot->getIsRevealed();
}

bool FloorCombatData::isAllSurroundingRevealed(int row, int column) const {
    // For a corner slot, five of the eight neighbours lie outside the grid and count as revealed,
    // so the other three decide.
    return std::ranges::all_of(kSurrounding,
                               [&](Step step) { return checkRevealed(row + step.down, column + step.across); });
}

bool FloorCombatData::hasEnemy() const {
    // Enemies still under cover count too, unlike in getRevealedEnemySlotArray.
    return std::ranges::any_of(m_slots, holdsEnemy);
}

bool FloorCombatData::hasHiddenReward() const {
    return std::ranges::any_of(
        m_slots, [](const LevelSlot* slot) { return !slot->getIsRevealed() && slot->hasDrop(DropType::HiddenReward); });
}

bool FloorCombatData::hasFlag(FlagType type) const {
    return std::ranges::any_of(m_slots, [type](const LevelSlot* slot) {
        const LevelSlotDrop* drop = getOpenDrop(slot);
        const FlagData* flag = drop ? drop->getFlagData() : nullptr;
        return flag && flag->getType() == type;
    });
}

std::vector<CampaignEnemySkillData*> FloorCombatData::getCurses(EnemySkillId id) const {
    std::vector<CampaignEnemySkillData*> skills;
    for (const LevelSlot* slot : m_slots) {
        const LevelSlotDrop* drop = getOpenDrop(slot);
        const CurseData* curse = drop ? drop->getCurseData() : nullptr;
        if (curse && curse->getCampaignEnemySkillData()->is(id)) skills.push_back(curse->getCampaignEnemySkillData());
    }
    return skills;
}

int FloorCombatData::getCurseDataCount(EnemySkillId id) const {
    return static_cast<int>(getCurses(id).size());
}

CampaignEnemySkillData* FloorCombatData::getCampaignEnemySkillDataFromCurseData(EnemySkillId id) const {
    return Utils::elementOrZero(getCurses(id), 0);
}

FloorCombatData::Slots FloorCombatData::getEnemySlotArray() const {
    return slotsWhere(m_slots, holdsEnemy);
}

FloorCombatData::Slots FloorCombatData::getRevealedEnemySlotArray() const {
    return slotsWhere(m_slots, showsEnemy);
}

LevelSlot* FloorCombatData::getRandomRevealedEnemySlot(const CampaignEnemyData* excluded) const {
    // With the default null nobody is excluded: showsEnemy has already established that there is
    // an enemy, so the comparison with null holds.
    return Utils::randomElement(slotsWhere(m_slots, [excluded](const LevelSlot* slot) {
        return showsEnemy(slot) && slot->getCampaignEnemyData() != excluded;
    }));
}

LevelSlot* FloorCombatData::getRandomFreeSlot() const {
    return Utils::randomElement(
        slotsWhere(m_slots, [](const LevelSlot* slot) { return isClear(slot) && !slot->getLevelSlotDrop(); }));
}

void FloorCombatData::changeEnemyPower(int perMille, bool isTemporary) {
    for (const LevelSlot* slot : getRevealedEnemySlotArray()) {
        CampaignEnemyData* enemy = slot->getCampaignEnemyData();
        // The amount comes from each enemy's own current power: 250 per mille of 2000 passes 500
        // to changePower.
        enemy->changePower(scaled(enemy->getPower(), perMille, kPerMille), isTemporary, false);
    }
}

void FloorCombatData::gainTemporaryArmor() {
    for (const LevelSlot* slot : getRevealedEnemySlotArray()) slot->getCampaignEnemyData()->gainTemporaryArmor();
}

void FloorCombatData::loseTemporaryArmor() {
    for (const LevelSlot* slot : getRevealedEnemySlotArray()) slot->getCampaignEnemyData()->loseTemporaryArmor();
}

void FloorCombatData::poisonSurrounding(int row, int column, CampaignEnemySkillData* skill) {
    for (const Step step : kSurrounding) {
        LevelSlot* slot = getSlot(row + step.down, column + step.across);
        // Poison has no effect on a revealed slot, so only covered neighbours receive it. The slot
        // at the given row and column is not among them.
        if (slot && !slot->getIsRevealed()) slot->poisoned(skill);
    }
}

void FloorCombatData::newTurn() {
    for (LevelSlot* slot : m_slots) slot->newTurn();
}

// Uses the same test as reduceManaCost, so true means that at least one drop would have its cost
// decreased. The pointer from the helper serves as the condition: non-null is a match.
bool FloorCombatData::canUseCrystal() const {
    return std::ranges::any_of(m_slots, getRevealedManaPricedData);
}

void FloorCombatData::reduceManaCost() {
    for (const LevelSlot* slot : m_slots)
        if (ManaPricedData* priced = getRevealedManaPricedData(slot)) priced->decreaseCost();
}

void FloorCombatData::decreaseFreeFlagTimes() {
    // Stops at 0, so a call when no free use is left changes nothing.
    if (m_freeFlagTimes > 0) --m_freeFlagTimes;
}

void FloorCombatData::decreaseFreeScrollTimes() {
    if (m_freeScrollTimes > 0) --m_freeScrollTimes;
}
