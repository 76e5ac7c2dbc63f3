/*
 * Shows a text through the scene's single toast overlay, and does nothing while there is no main
 * layer.
 */
#include "shell/widgets/ToastSprite.h"

#include "engine/scene/Actions.h"
#include "shell/widgets/SceneOverlay.h"

void ToastSprite::show(const std::string& text) {
    if (auto* toast = sceneOverlay<ToastSprite>(1, OverlayPlace::AboveAll)) toast->setText(text);
}

void ToastSprite::setText(const std::string& text) {
    constexpr float kFontSize = 0.045f;
    removeAllChildren();
    const float width = Utils::getTextWidth(text, kFontSize, 0.1f, this);
    ui::panel(this, ui::kNoticeSkin, {0.5f, 0.5f, width + 0.03f, 0.12f});
    ui::label(this, text, kFontSize, {0.5f, 0.5f, 0, 0.1f});
    // The parts remove themselves one by one, while the toast node stays in the scene for the next
    // text.
    for (Node* part : getChildren())
        part->runAction(act::sequence({act::delay(1), act::fadeOut(1), act::removeSelf()}));
}
