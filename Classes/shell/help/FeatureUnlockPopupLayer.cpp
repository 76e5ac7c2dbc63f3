#include "shell/help/FeatureUnlockPopupLayer.h"

#include "data/progress/FeatureUnlock.h"
#include "shell/Panels.h"

namespace {

constexpr int64_t kCloseGuardMillis = 2000;
constexpr uint8_t kBackdropOpacity = 246;

} // namespace

FeatureUnlockPopupLayer* FeatureUnlockPopupLayer::create(FeatureUnlockLevel* level) {
    return makeTemporary<FeatureUnlockPopupLayer>(level);
}

FeatureUnlockPopupLayer::FeatureUnlockPopupLayer(FeatureUnlockLevel* level)
    : m_level(level), m_closeGuardTime(Utils::currentTimeMillis() + kCloseGuardMillis) {
    setAnimationType(PopupAnimation::None);
    addUsedImageNames({"text_feature_unlocked.png", "shine_orange.png"});
    for (const FeatureUnlock* feature : level->getFeatureUnlockArray()) addUsedImageName(feature->getImageName());
}

void FeatureUnlockPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    // The row has no panel behind it, and the popup that was open when the order finished would read through it.
    if (Node* backdrop = getBackdrop()) backdrop->setOpacity(kBackdropOpacity);
    ui::icon(this, "text_feature_unlocked.png", {0.5f, 0.63f}, 0.24f);
    addFeatures();
    ui::imageButton(this, "bg_empty.png", ui::kFull, [this] { screenTouchCallback(); });
}

void FeatureUnlockPopupLayer::addFeatures() {
    const auto& features = m_level->getFeatureUnlockArray();
    if (features.empty()) return;

    const float width = ui::widthOf(this, features.front()->getImageName(), 0.2f);
    const float step = width + 0.02f;
    float x = 0.5f - step * static_cast<float>(features.size() - 1) / 2;
    for (const FeatureUnlock* feature : features) {
        // Larger than the picture, which would otherwise hide it.
        Node* shine = ui::image(this, "shine_orange.png", {x, 0.43f, 1.6f * width, 0.32f});
        shine->setZOrder(-1);
        ui::spin(shine, 8);
        ui::image(this, feature->getImageName(), {x, 0.43f, width, 0.2f});
        // A long name shrinks rather than run into its neighbour's.
        ui::label(this, feature->getName(), 0.04f, {x, 0.31f, features.size() > 1 ? step : 1, 0.08f},
                  {.edge = ui::Edge::Outline});
        x += step;
    }
}

void FeatureUnlockPopupLayer::screenTouchCallback() {
    if (Utils::currentTimeMillis() >= m_closeGuardTime) backCallback();
}
