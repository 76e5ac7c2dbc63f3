/*
 * Shows a row of rewards, each with its name, icon and amount, and plays a sound once they are
 * laid out. The width of the row follows from the icon size and the number of rewards, and the
 * panels and the place of the first icon follow from that width.
 */
#include "shell/popups/RewardPopupLayer.h"

#include "data/player/Reward.h"
#include "shell/Forms.h"
#include "shell/Requests.h"
#include "shell/widgets/RewardSprite.h"

namespace {

constexpr const char* kSound = "gain_reward.mp3";
constexpr ui::Skin kOuterSkin{"bg_popup_7.png", {48, 75, 48, 75}};
constexpr ui::Skin kInnerSkin{"bg_popup_8.png", {21, 22, 36, 36}};
constexpr float kIconHeight = 0.15f;

} // namespace

RewardPopupLayer* RewardPopupLayer::create(const std::string& title, int resultTag,
                                           const std::vector<Ref<Reward>>& rewards) {
    return makeTemporary<RewardPopupLayer>(title, resultTag, rewards);
}

RewardPopupLayer* RewardPopupLayer::create(const std::vector<Ref<Reward>>& rewards) {
    return create(tr("get_reward"), kNoResult, rewards);
}

RewardPopupLayer::RewardPopupLayer(std::string title, int resultTag, std::vector<Ref<Reward>> rewards)
    : m_titleText(std::move(title)), m_resultTag(resultTag), m_rewards(std::move(rewards)) {
    setAnimationType(PopupAnimation::Pop);
    addSoundFile(kSound);
}

void RewardPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const float icon = ui::widthOf(this, "frame_quality_0.png", kIconHeight);
    const float gap = 0.51f * icon;
    // A gap stands before each icon and one more after the last. With icons 0.1 wide the gap is
    // 0.051, and three rewards take 3 * 0.151 + 0.051 = 0.504.
    const float row = static_cast<float>(m_rewards.size()) * (icon + gap) + gap;

    // The icons keep their size, and the panels grow around them.
    const float inner = std::max(0.8f * 0.52f * getScreenRatioFactor(), row);
    // The inner panel takes 0.8 of the outer one, so an inner width of 0.6 gives an outer one of
    // 0.75.
    ui::panel(this, kOuterSkin, {0.5f, 0.5f, inner / 0.8f, 0.6f});
    ui::panel(this, kInnerSkin, {0.5f, 0.49f, inner, 0.3f});
    ui::label(this, m_titleText, 0.042f, {0.5f, 0.6995f, inner, 0.08f}, {.color = ui::kGold});

    // The centre of the first icon, counted from the left end of the centred row. In the example
    // above it is 0.5 - 0.252 + 0.051 + 0.05 = 0.349, and the third icon lands on its mirror
    // image, 0.651.
    float x = 0.5f - row / 2 + gap + icon / 2;
    for (Reward* reward : m_rewards) {
        addReward(reward, x, icon);
        x += icon + gap;
    }
    ui::whiteButton(this, "bg_button_7.png", tr("ok"), {0.5f, 0.2855f}, 0.099f, [this] { okTouchCallback(); });
    Yk::sharedYk()->playSound(kSound);
}

void RewardPopupLayer::addReward(Reward* reward, float x, float iconWidth) {
    constexpr float kFontSize = 0.0368f;
    ui::label(this, reward->getName(), kFontSize, {x, 0.595f, 1.5f * iconWidth, 0.085f});
    RewardSprite::create(reward, true, {x, 0.474f, iconWidth, kIconHeight}, getPriority(), this);
    ui::label(this, reward->getDisplayAmountText(), kFontSize, {x, 0.376f, 1.5f * iconWidth, 0.05f});
}

void RewardPopupLayer::okTouchCallback() {
    // Without this, a second tap during the closing would post the result tag again.
    if (getIsClosing()) return;
    if (m_resultTag != kNoResult) postCommand(m_resultTag);
    onBack();
}
