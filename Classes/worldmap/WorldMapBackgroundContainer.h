#pragma once

#include "data/orders/PendingOrderTroopMarch.h"
#include "data/worldmap/WorldMap.h"
#include "worldmap/CellRange.h"
#include "yk/ui/YkNode.h"

#include <string>
#include <vector>

class WorldMapItemSprite;
class WorldMapTroopMarchSprite;
class WorldMapTroopTrailSprite;

/// What scrolls: the ground of the window, a sprite for each cell in view, the marches and their trails. The cells'
/// sprites come from a pool, so scrolling creates none.
class WorldMapBackgroundContainer final : public YkNode {
public:
    /// Sized for the parent but not added to it: a scroll view takes it.
    static WorldMapBackgroundContainer* create(WorldMap* window, const Rect& bounds, int touchPriority, Node* parent);
    explicit WorldMapBackgroundContainer(WorldMap* window) : m_window(window) {}

    bool init() override;

    WorldMap* getWorldMap() const { return m_window; }
    /// The middle of a cell, or a place between cells, in the container's points. x is the column and y the row.
    Point pointOf(Point place) const;

    /// Leaves the bare ground. The window has to forget what was shown as well.
    void recycleAllUsedItems();
    /// Gives the cells in view a sprite, and takes it from those that have left.
    void refreshAllItems(const CellRange& inView);
    /// Brings the sprite and the trail of every march into line with its phase.
    void refreshTroopMarch(const CellRange& inView);
    /// Removes the march's sprite and trail. If it is still in the window, the next refresh draws it anew.
    void forgetTroopMarch(PendingOrderTroopMarch* march);

    /// These keep the sprites, and only hold and hide them or let them go on.
    void hideAll() { setSpritesAnimating(false); }
    void showAll() { setSpritesAnimating(true); }

    /// Of other players' marches, only the one that was tapped last has a trail.
    void showOtherTroopTrail(PendingOrderTroopMarch* march);
    void hideOtherTroopTrail();

private:
    void addGround();
    void addItemPool();
    WorldMapItemSprite* popFreeWorldMapItemSprite(const std::string& name);
    void recycle(WorldMapItemSprite* sprite);
    void setSpritesAnimating(bool isOn);

    /// Bounds in a frame's shape around a place, so many cells high.
    Rect boundsAt(Point place, const std::string& frame, float cellsHigh) const;
    void addTroopMarch(PendingOrderTroopMarch* march, MarchPhase phase);
    Action* arrive(PendingOrderTroopMarch* march, MarchPhase phase);
    Action* walk(PendingOrderTroopMarch* march, MarchPhase phase);
    Action* endAfter(Action* action, PendingOrderTroopMarch* march);
    void playBattle(Point place);
    void troopMarchEnd(PendingOrderTroopMarch* march);
    void removeTroopMarch(const PendingOrderTroopMarch* march);

    void refreshTroopTrail(PendingOrderTroopMarch* march, MarchPhase phase);
    void addTroopTrail(PendingOrderTroopMarch* march, MarchPhase phase);
    void removeTroopTrail(const PendingOrderTroopMarch* march);

    Ref<WorldMap> m_window;
    Size m_cellSize; ///< in points
    std::vector<WorldMapItemSprite*> m_freeItems;
    std::vector<WorldMapItemSprite*> m_usedItems;
    std::vector<WorldMapTroopMarchSprite*> m_marches;
    std::vector<WorldMapTroopTrailSprite*> m_trails;
    Ref<PendingOrderTroopMarch> m_otherTrailMarch;
};
