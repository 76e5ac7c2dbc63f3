#pragma once

#include "yk/ui/YkNode.h"

#include <vector>

class Reward;

/// A row of reward icons, each followed by its amount.
class RewardLineSprite final : public YkNode {
public:
    static RewardLineSprite* create(const Rect& bounds, int touchPriority, Node* parent);

    void updateByData() override;

    void setRewardArray(const std::vector<Ref<Reward>>& rewards);

    // These take effect at the next redraw.
    void setTextColor(const Color& color) { m_textColor = color; }
    void setShowName(bool showsName) { m_showsName = showsName; }
    bool getShowName() const { return m_showsName; }

private:
    std::vector<Ref<Reward>> m_rewards;
    Color m_textColor{171, 69, 1};
    bool m_showsName = false;
};
