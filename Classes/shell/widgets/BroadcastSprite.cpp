/*
 * Shows a text on a banner that fades in, stays for one and a half seconds, fades out and then
 * removes its parts.
 */
#include "shell/widgets/BroadcastSprite.h"

#include "engine/scene/Actions.h"
#include "shell/widgets/SceneOverlay.h"

namespace {

constexpr float kFontSize = 0.04f;

/// One line if that fits the width, else as many as it takes.
Size measure(const std::string& text, float widest, Node* parent) {
    const float width = Utils::getTextWidth(text, kFontSize, 0.08f, parent);
    return width > widest ? Size(widest, Utils::getTextHeight(text, kFontSize, widest, parent)) : Size(width, 0.064f);
}

} // namespace

void BroadcastSprite::show(const std::string& text) {
    if (auto* broadcast = sceneOverlay<BroadcastSprite>(2, OverlayPlace::BelowBoxes)) broadcast->addText(text);
}

void BroadcastSprite::addText(const std::string& text) {
    showEnd();
    // The last banner's sequence ends in showEnd(), which would clear the new text midway if it
    // went on running.
    stopAllActions();

    const Rect wing = ui::shapeOf(this, "tag_wing.png", {0.5f, 0.6f}, 0.55f);
    const Size textSize = measure(text, 0.8f * wing.width, this);
    const Size panelSize(textSize.width + 0.03f, textSize.height + 0.04f);
    // A higher panel gets a smaller y. One line makes a panel 0.064 + 0.04 = 0.104 high, with its
    // centre at 0.6 × 0.896, about 0.54.
    const Point centre(0.5f, 0.6f * (1 - panelSize.height));
    ui::image(this, "tag_wing.png", wing);
    ui::panel(this, ui::kPopupSkin, {centre, panelSize});
    ui::label(this, text, kFontSize, {centre, textSize}, {.color = ui::kGold});

    setOpacity(0);
    runAction(
        act::sequence({act::fadeIn(0.5f), act::delay(1.5f), act::fadeOut(0.5f), act::call([this] { showEnd(); })}));
}
