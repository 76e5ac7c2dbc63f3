/*
 * Rebuilds the whole row from the stored rewards whenever updateByData runs; setRewardArray
 * triggers that itself, the other setters do not.
 */
#include "shell/widgets/RewardLineSprite.h"

#include "data/player/Reward.h"
#include "shell/Panels.h"
#include "shell/widgets/RewardSprite.h"

RewardLineSprite* RewardLineSprite::create(const Rect& bounds, int touchPriority, Node* parent) {
    return ui::add<RewardLineSprite>({parent, touchPriority}, bounds);
}

void RewardLineSprite::setRewardArray(const std::vector<Ref<Reward>>& rewards) {
    m_rewards = rewards;
    updateByData();
}

void RewardLineSprite::updateByData() {
    removeAllChildren();
    // Every icon and label is created at the left edge; lineUp then spreads them in the order they
    // were pushed, so each icon must go in just before its text.
    const Rect iconBounds = ui::shapeOf(this, "frame_quality_0.png", {0, 0.5f}, 1);
    std::vector<Node*> row;
    for (Reward* reward : m_rewards) {
        const std::string amount = reward->getDisplayAmountText();
        const std::string text = m_showsName ? reward->getName() + " " + amount : amount;
        row.push_back(RewardSprite::create(reward, true, iconBounds, getPriority(), this));
        row.push_back(ui::label(this, text, 0.4f, {0, 0.5f, 0, 0.8f}, {.color = m_textColor}));
    }
    ui::lineUp(row, HAlign::Left);
}
