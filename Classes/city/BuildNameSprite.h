#pragma once

#include "yk/ui/YkNode.h"

class Building;
class YkLabelAtlas;

/// A building's name plate, with its level, a red dot when it is ready to be built, and a bubble when it needs the
/// player's attention.
class BuildNameSprite final : public YkNode {
public:
    static BuildNameSprite* create(Building* building, const Rect& bounds, int priority, Node* parent);

    explicit BuildNameSprite(Building* building);

    bool init() override;
    void updateByData() override;
    void updateByDataPeriod() override;

private:
    void addLevelBadge();
    Node* addBubble(const char* image);

    Ref<Building> m_building;
    Node* m_redCircle = nullptr;
    // Each is null on a building that has none.
    YkLabelAtlas* m_level = nullptr;
    Node* m_bubble = nullptr;
    Node* m_starvingBubble = nullptr;
};
