#pragma once

#include "yk/ui/YkNode.h"

class Alliance;

/// An alliance's emblem in a frame. The screen that shows it declares the emblems' images.
class AllianceFaceSprite final : public YkNode {
public:
    static AllianceFaceSprite* create(Alliance* alliance, const Rect& bounds, int touchPriority, Node* parent);

    void updateByData() override;

    void setAlliance(Alliance* alliance);

private:
    Ref<Alliance> m_alliance;
};
