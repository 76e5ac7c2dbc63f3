#pragma once

#include "shell/Ui.h"

/// The profile's second page: the hero's skill tree, the unspent points, and the reset.
class PlayerHeroSkillPage final : public YkNode {
public:
    static constexpr int kTag = 7600000;
    /// The profile acts on the answer.
    static constexpr int kTagResetQuestion = 2501000;

    static PlayerHeroSkillPage* create(const Rect& bounds, int touchPriority, Node* parent);

    bool init() override;
    void updateByData() override;

private:
    void resetTouchCallback();

    YkLabelTTF* m_points = nullptr;
};
