#include "campaign/combat/LootRow.h"

#include "data/player/Reward.h"
#include "shell/widgets/FramedIcon.h"
#include "shell/widgets/RewardSprite.h"

void addLootRow(Node* parent, const std::vector<Ref<Reward>>& rewards, float y, float iconHeight) {
    constexpr float kWidest = 0.9f;
    constexpr float kSpacing = 1.25f;
    const float count = static_cast<float>(rewards.size());
    const float fullStep = kSpacing * ui::widthOf(parent, FramedIcon::kPlainFrame, iconHeight);
    const float shrink = count * fullStep > kWidest ? kWidest / (count * fullStep) : 1;
    const float step = fullStep * shrink;
    const float height = iconHeight * shrink;

    float x = 0.5f - step * (count - 1) / 2;
    for (Reward* reward : rewards) {
        RewardSprite::create(reward, true, {x, y, step / kSpacing, height}, 1, parent);
        ui::label(parent, reward->getDisplayAmountText(), 0.04f, {x, y - height / 2 - 0.027f, step, 0.05f});
        x += step;
    }
}
