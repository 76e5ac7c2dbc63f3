/*
 * Lays out a row of newly opened features under a heading and lets a tap close the popup once a
 * guard time has passed. The constructor fixes that time and registers the images that
 * initAsSubLayer will draw. The tap button is added last, after the heading and the row, and
 * covers the whole popup.
 */
#include "shell/help/FeatureUnlockPopupLayer.h"

#include "data/progress/FeatureUnlock.h"
#include "shell/Panels.h"

namespace {

constexpr int64_t kCloseGuardMillis = 2000;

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
    ui::icon(this, "text_feature_unlocked.png", {0.5f, 0.63f}, 0.24f);
    addFeatures();
    ui::imageButton(this, "bg_empty.png", ui::kFull, [this] { screenTouchCallback(); });
}

void FeatureUnlockPopupLayer::addFeatures() {
    const auto& features = m_level->getFeatureUnlockArray();
    if (features.empty()) return;

    const float width = ui::widthOf(this, features.front()->getImageName(), 0.2f);
    const float step = width + 0.02f;
    // Centres the row on 0.5. With three features and a width of 0.2, step is 0.22 and x runs
    // 0.28, 0.5, 0.72. The return for an empty list must stay above, since front() needs an
    // element and size() - 1 would wrap round at zero.
    float x = 0.5f - step * static_cast<float>(features.size() - 1) / 2;
    for (const FeatureUnlock* feature : features) {
        ui::spin(ui::image(this, "shine_orange.png", {x, 0.43f, width, 0.2f}), 8);
        ui::image(this, feature->getImageName(), {x, 0.43f, width, 0.2f});
        ui::label(this, feature->getName(), 0.04f, {x, 0.31f, 1, 0.08f}, {.edge = ui::Edge::Outline});
        x += step;
    }
}

void FeatureUnlockPopupLayer::screenTouchCallback() {
    // An early tap is dropped, not remembered, so the player has to tap again after the guard
    // time.
    if (Utils::currentTimeMillis() >= m_closeGuardTime) backCallback();
}
