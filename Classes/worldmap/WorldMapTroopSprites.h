#pragma once
/// How a march looks on the world map: the army itself, and the arrows along its way.

#include "data/orders/PendingOrderTroopMarch.h"
#include "yk/ui/YkNode.h"

class MenuItem;
class WorldMapBackgroundContainer;

/// An army in one phase of its march. The container moves it, and replaces it for the next phase.
class WorldMapTroopMarchSprite final : public YkNode {
public:
    static WorldMapTroopMarchSprite* create(PendingOrderTroopMarch* march, const Rect& bounds, int touchPriority,
                                            WorldMapBackgroundContainer* parent);
    /// The frame whose shape the sprite should have just now.
    static std::string getShapeFrame(const PendingOrderTroopMarch* march);

    WorldMapTroopMarchSprite(PendingOrderTroopMarch* march, WorldMapBackgroundContainer* container)
        : m_march(march), m_container(container) {}

    bool init() override;
    void updateByDataPeriod() override;

    PendingOrderTroopMarch* getMarch() const { return m_march; }

private:
    void addGear();
    void addTroop(bool isMirrored);
    void touchCallback();

    Ref<PendingOrderTroopMarch> m_march;
    WorldMapBackgroundContainer* m_container;
    MenuItem* m_touchArea = nullptr;
};

/// Evenly spaced arrows that flow from the sprite's middle to its right end.
class WorldMapTroopTrailSprite final : public YkNode {
public:
    static WorldMapTroopTrailSprite* create(PendingOrderTroopMarch* march, const Rect& bounds, Node* parent);
    explicit WorldMapTroopTrailSprite(PendingOrderTroopMarch* march) : m_march(march) {}

    bool init() override;

    PendingOrderTroopMarch* getMarch() const { return m_march; }

private:
    Action* flowToEnd(float duration);
    void spriteMoveResetCallback(Node* arrow);

    Ref<PendingOrderTroopMarch> m_march;
    Point m_start;
    Point m_end;
    float m_stepTime = 0; ///< from one arrow's place to the next one's
    float m_runTime = 0;  ///< from start to end
};
