#pragma once
/// One floor of a run: a grid of covered slots, laid out at random, and the rules that the board asks of it.

#include "data/campaign/LevelSlot.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <vector>

class LevelCombatData;

class FloorCombatData final : public Object {
public:
    static constexpr int kRowCount = 5;
    static constexpr int kColumnCount = 6;

    using Slots = std::vector<Ref<LevelSlot>>;

    /// A floor of covered, empty slots.
    FloorCombatData();

    /// Reads the floor and places its contents around the arrival slot, which must lie in the grid. What finds no room
    /// is read and left out.
    void decode(YkSocketBuffer* buffer, const LevelCombatData& run, int arrivalRow, int arrivalColumn,
                bool isLastFloor);

    /// Null outside the grid.
    LevelSlot* getSlot(int row, int column) const;
    /// Row by row.
    const Slots& getSlotArray() const { return m_slots; }
    LevelSlot* getUpstairLevelSlot() const { return m_upstair; }
    LevelSlot* getDownstairLevelSlot() const { return m_downstair; }
    /// The slots that the floor's own placement left without a drop.
    const Slots& getNoDropSlotArray() const { return m_noDropSlots; }
    /// Every enemy that was placed, alive or not, in the order received.
    const std::vector<Ref<CampaignEnemyData>>& getCampaignEnemyDataArray() const { return m_enemies; }

    // What can be touched.
    /// Revealed and without an enemy.
    bool isSlotClear(int row, int column) const;
    /// Holds a revealed enemy that guards its neighbours.
    bool isSlotHasBlockedEnemy(int row, int column) const;
    /// Covered and next to such an enemy.
    bool isSlotBlockedByEnemy(int row, int column) const;
    /// Guarded, or out of reach of any clear slot.
    bool isSlotBlocked(int row, int column) const;
    /// Outside the grid counts as revealed.
    bool checkRevealed(int row, int column) const;
    bool isAllSurroundingRevealed(int row, int column) const;

    // What lies on the floor.
    bool hasEnemy() const;
    bool hasHiddenReward() const;
    bool hasFlag(FlagType type) const;
    int getCurseDataCount(EnemySkillId id) const;
    /// The skill behind the first such curse, or null when none is in force.
    CampaignEnemySkillData* getCampaignEnemySkillDataFromCurseData(EnemySkillId id) const;
    Slots getEnemySlotArray() const;
    Slots getRevealedEnemySlotArray() const;
    LevelSlot* getRandomRevealedEnemySlot(const CampaignEnemyData* excluded = nullptr) const;
    /// A revealed slot with neither enemy nor drop, or null.
    LevelSlot* getRandomFreeSlot() const;

    // Changes to every revealed enemy.
    void changeEnemyPower(int perMille, bool isTemporary);
    void gainTemporaryArmor();
    void loseTemporaryArmor();

    void poisonSurrounding(int row, int column, CampaignEnemySkillData* skill);
    void newTurn();

    /// A crystal needs a revealed scroll, flag or curse to make cheaper.
    bool canUseCrystal() const;
    void reduceManaCost();

    bool isShowCrown() const { return m_isShowCrown; }
    /// Flags and curses share their free uses.
    int getFreeFlagTimes() const { return m_freeFlagTimes; }
    void decreaseFreeFlagTimes();
    int getFreeScrollTimes() const { return m_freeScrollTimes; }
    void decreaseFreeScrollTimes();

    /// The slot of the scroll that waits for its target, or null.
    LevelSlot* getSelectedScrollDataLevelSlot() const { return m_selectedScroll; }
    /// -1 for either index clears the selection.
    void setSelectedScrollDataSlot(int row, int column) { m_selectedScroll = getSlot(row, column); }

private:
    void placeEnemiesAndStair(DropType stair);
    void placeDrop(LevelSlot* slot, DropType type, Object* payload = nullptr);
    void applyPlayerSkills(const LevelCombatData& run);
    std::vector<CampaignEnemySkillData*> getCurses(EnemySkillId id) const;

    Slots m_slots;
    Slots m_noDropSlots;
    std::vector<Ref<CampaignEnemyData>> m_enemies;
    Ref<LevelSlot> m_upstair;
    Ref<LevelSlot> m_downstair;
    Ref<LevelSlot> m_selectedScroll;
    bool m_isShowCrown = false;
    int m_freeFlagTimes = 0;
    int m_freeScrollTimes = 0;
};
