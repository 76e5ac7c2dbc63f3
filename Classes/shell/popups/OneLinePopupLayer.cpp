/*
 * Lays out a dialog with one prompt and one text field for its subclasses, which supply the
 * prompt's key and the action behind "ok".
 */
#include "shell/popups/OneLinePopupLayer.h"

#include "data/GameData.h"
#include "shell/Forms.h"

OneLinePopupLayer::OneLinePopupLayer(const char* promptKey, Input input) : m_promptKey(promptKey), m_input(input) {
    setAnimationType(PopupAnimation::Pop);
}

void OneLinePopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const float width = ui::dialogPanel(this, 0.5f, 0.35f);
    ui::label(this, tr(m_promptKey), 0.04375f, {0.5f, 0.60675f, 0.9f * width, 0.09f});
    m_field = ui::field(this, {0.5f, 0.50438f, 0.9f * width, 0.0854f}, GameData::getInstance()->getPasswordLengthMax());
    m_field->setPassword(m_input == Input::Password);
    // The field is read at the tap, so the subclass gets the text of that moment, which may be
    // empty.
    ui::buttonPair(this, width, 0.39763f, {"ok", [this] { okTouchCallback(m_field->getText()); }},
                   {"back", [this] { cancelTouchCallback(); }});
}
