#pragma once

#include "campaign/board/TileSet.h"
#include "data/campaign/LevelCombatData.h"
#include "yk/ui/YkNode.h"

#include <array>

class LevelCombatHud;
class LevelFloorEffects;
class LevelFloorSlotEnemySprite;
class LevelFloorSlotTouchable;

/// The board: the floor's grid of cells, and what each slot shows. It turns a touch into a call of the rules, keeps
/// the player waiting while the consequences are shown, and switches floors.
class LevelFloorSprite final : public YkNode {
public:
    static constexpr Size kCellSize{1.0f / FloorCombatData::kColumnCount, 1.0f / FloorCombatData::kRowCount};

    /// The run must have a floor.
    static LevelFloorSprite* create(LevelCombatData* run, LevelCombatHud& hud, const Rect& bounds, int touchPriority,
                                    Node* parent);
    LevelFloorSprite(LevelCombatData* run, LevelCombatHud& hud) : m_run(run), m_tiles(*run), m_hud(hud) {}

    bool init() override;

    LevelCombatData& getRun() const { return *m_run; }
    /// The floor on show, which lags behind the run's during a switch.
    FloorCombatData& getFloor() const { return *m_floor; }
    const TileSet& getTiles() const { return m_tiles; }
    LevelCombatHud& getHud() const { return m_hud; }
    LevelFloorEffects& getEffects() const { return *m_effects; }

    /// Row 0 is at the top.
    static Rect getCellBounds(const LevelSlot& slot);
    Point getWorldCentre(const LevelSlot& slot) const;

    void nextFloor(bool isFirst);

    // What the base cells report.
    void touchCallback(LevelSlot* slot);
    void longTouchCallback(const LevelSlot& slot);

    // Contents. The first enemy or drop of a kind that an account meets is explained.
    LevelFloorSlotTouchable* getSlotTouchable(const LevelSlot& slot) const { return m_contents[indexOf(slot)]; }
    LevelFloorSlotEnemySprite* getSlotEnemySprite(const LevelSlot& slot) const;
    LevelFloorSlotEnemySprite* addEnemy(LevelSlot* slot);
    /// Shows the slot's drop at once, or has it fly in from `source` after the delay. Answers the flight time.
    float addDrop(LevelSlot* slot, const LevelSlot* source, float delay);
    void removeContent(const LevelSlot& slot);

    // Refreshes of all contents of a kind. Those with a delay answer the longest duration.
    void refreshPoison();
    void refreshBlock();
    void refreshIceShackle();
    void refreshSkill();
    void showAims();
    void hideAims();
    float refreshScrollManaCostIncrease(float delay);
    float refreshCurseAndFlagManaCostIncrease(float delay);
    float refreshManaCostDecrease(float delay);

private:
    enum ZOrder { kBackdrop = -1, kCells, kContents, kEnemies, kEffects, kCurtain = 100 };

    static int indexOf(const LevelSlot& slot) {
        return slot.getRow() * FloorCombatData::kColumnCount + slot.getColumn();
    }

    void resetFloor();
    void touchDownstairLadder();
    void newTurn();
    void allEnd();

    /// Has the rules take a step that starts after `delay`, and lengthens the player's wait by what it takes.
    void applyRules(float delay, auto&& step);
    template <class Content>
    Content* addContent(LevelSlot* slot, ZOrder zOrder = kContents);
    LevelFloorSlotTouchable* addDropContent(LevelSlot* slot);
    template <class Content>
    std::vector<Content*> contentsOf() const;

    Ref<LevelCombatData> m_run;
    FloorCombatData* m_floor = nullptr;
    TileSet m_tiles;
    LevelCombatHud& m_hud;
    LevelFloorEffects* m_effects = nullptr;
    /// Null where a slot shows nothing. What is on its way out is still a child, but no longer here.
    std::array<LevelFloorSlotTouchable*, FloorCombatData::kRowCount * FloorCombatData::kColumnCount> m_contents{};
    bool m_isShowingTouch = false;
};

/// The ground of one slot, which takes all touches on it.
class LevelFloorSlotSprite final : public YkNode {
public:
    LevelFloorSlotSprite(LevelFloorSprite& board, LevelSlot* slot) : m_board(board), m_slot(slot) {}

    bool init() override;

private:
    LevelFloorSprite& m_board;
    Ref<LevelSlot> m_slot;
};
