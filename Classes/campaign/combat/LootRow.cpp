/*
 * Places rewards in one centred row, working out a common step and shrink factor first so that a
 * long row still fits.
 */
#include "campaign/combat/LootRow.h"

#include "data/player/Reward.h"
#include "shell/widgets/FramedIcon.h"
#include "shell/widgets/RewardSprite.h"

namespace {

constexpr float kWidest = 0.9f;
// In frame widths, so a quarter of a frame stays free between neighbours.
constexpr float kSpacing = 1.25f;

/// The distance between the centres of two rewards of the row, and how far a row too wide for the screen shrinks.
struct Spacing {
    float step;
    float shrink;
};

Spacing spacingOf(const Node* parent, size_t count, float iconHeight) {
    const float fullStep = kSpacing * ui::widthOf(parent, FramedIcon::kPlainFrame, iconHeight);
    // Ten rewards at a step of 0.125 would take 1.25, so they shrink by 0.9 / 1.25 = 0.72 to a
    // step of 0.09.
    const float all = static_cast<float>(count) * fullStep;
    const float shrink = all > kWidest ? kWidest / all : 1;
    return {fullStep * shrink, shrink};
}

} // namespace

void addLootRow(Node* parent, const std::vector<Ref<Reward>>& rewards, float y, float iconHeight) {
    const float count = static_cast<float>(rewards.size());
    const auto [step, shrink] = spacingOf(parent, rewards.size(), iconHeight);
    const float height = iconHeight * shrink;

    // Three rewards at a step of 0.125 stand at 0.375, 0.5 and 0.625. With none, the loop does not
    // run.
    float x = 0.5f - step * (count - 1) / 2;
    for (Reward* reward : rewards) {
        // Dividing the step by the spacing gives back the width of the shrunken frame.
        RewardSprite::create(reward, true, {x, y, step / kSpacing, height}, 1, parent);
        ui::label(parent, reward->getDisplayAmountText(), 0.04f, {x, y - height / 2 - 0.027f, step, 0.05f});
        x += step;
    }
}
