/*
 * Keeps its own copy of the text until the layer is initialised, then lays it out in a scrolling
 * box nine tenths as wide as the panel.
 */
#include "shell/widgets/TextPopupLayer.h"

#include "shell/Panels.h"

TextPopupLayer::TextPopupLayer(std::string text) : m_text(std::move(text)) {
    setAnimationType(PopupAnimation::Pop);
}

void TextPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const float width = ui::plainPanel(this, 0.5f, 0.5f);
    // The text begins below the close button.
    ui::scrollingText(this, m_text, 0.045f, {0.5f, 0.475f, 0.9f * width, 0.4f});
}
