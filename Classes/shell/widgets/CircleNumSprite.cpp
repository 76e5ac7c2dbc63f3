/*
 * Draws a count on a red circle, with 99 as the last one written out. A negative count hides the
 * badge as 0 does, and init() must have made the label before any text is set.
 */
#include "shell/widgets/CircleNumSprite.h"

#include "shell/Ui.h"

CircleNumSprite* CircleNumSprite::create(int64_t count, const Rect& bounds, Node* parent) {
    auto* badge = ui::addPassive<CircleNumSprite>(parent, bounds);
    badge->setNum(count);
    return badge;
}

bool CircleNumSprite::init() {
    ui::image(this, "bg_red_circle.png");
    m_label = ui::label(this, "", 0.5f, ui::kFull);
    return true;
}

void CircleNumSprite::setNum(int64_t count) {
    setVisible(count > 0);
    setText(count > 99 ? "N" : std::to_string(count));
}

void CircleNumSprite::setText(const std::string& text) {
    m_label->setString(text);
}
