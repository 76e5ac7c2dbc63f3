#pragma once

#include "yk/ui/YkNode.h"

class Alliance;
class FramedIcon;

/// An alliance's emblem in a frame. The screen that shows it declares the emblems' images.
class AllianceFaceSprite final : public YkNode {
public:
    static AllianceFaceSprite* create(Alliance* alliance, const Rect& bounds, int touchPriority, Node* parent);
    explicit AllianceFaceSprite(Alliance* alliance);

    bool init() override;
    void updateByData() override;

private:
    Ref<Alliance> m_alliance;
    FramedIcon* m_emblem = nullptr;
};
