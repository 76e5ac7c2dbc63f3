#pragma once

#include "engine/widgets/MenuItem.h"
#include "yk/ui/YkNode.h"

class Reward;

/// A reward's icon in its quality frame. It hides while it has no reward.
class RewardSprite final : public YkNode {
public:
    /// With `usesTagImage` a resource shows as its tag, larger and without a frame. With a callback it is a button.
    static RewardSprite* create(Reward* reward, bool usesTagImage, const Rect& bounds, int touchPriority, Node* parent,
                                MenuCallback onTap = nullptr);
    RewardSprite(bool usesTagImage, MenuCallback onTap) : m_usesTagImage(usesTagImage), m_onTap(std::move(onTap)) {}

    Reward* getReward() const;
    void setReward(Reward* reward);
    bool getUseTagImage() const { return m_usesTagImage; }
    /// Takes effect at the next refresh.
    void setUseTagImage(bool usesTagImage) { m_usesTagImage = usesTagImage; }
    void refresh();

private:
    void addIcon();

    Ref<Reward> m_reward;
    bool m_usesTagImage;
    MenuCallback m_onTap;
};
