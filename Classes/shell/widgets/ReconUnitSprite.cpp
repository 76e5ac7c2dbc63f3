/*
 * Draws the line afresh on every change: each setter stores its value and calls updateByData,
 * which drops all children and builds them again from the unit.
 */
#include "shell/widgets/ReconUnitSprite.h"

#include "data/social/ReconResult.h"
#include "shell/Panels.h"
#include "shell/widgets/FramedIcon.h"

ReconUnitSprite* ReconUnitSprite::create(TroopMarchUnit* unit, bool showsName, const Rect& bounds, Node* parent) {
    auto* line = ui::addPassive<ReconUnitSprite>(parent, bounds, showsName);
    line->setTroopMarchUnit(unit);
    return line;
}

void ReconUnitSprite::setTroopMarchUnit(TroopMarchUnit* unit) {
    m_unit = unit;
    updateByData();
}

void ReconUnitSprite::setTextColor(const Color& color) {
    m_textColor = color;
    updateByData();
}

void ReconUnitSprite::updateByData() {
    removeAllChildren();
    if (!m_unit) return;

    const float side = ui::widthOf(this, FramedIcon::kPlainFrame, 1);
    const Troop* troop = m_unit->getTroop();
    // An unknown troop gives an empty image name, which leaves just the frame.
    FramedIcon::create(troop ? troop->getImage() : "", ui::fromLeft(0, 0.5f, side, 1), this);

    const auto addText = [&](const std::string& text, float y) {
        // The text takes the width beside the icon: with a side of 0.2 it gets 0.78.
        ui::label(this, text, 0.25f, ui::fromRight(1, y, 1 - side - 0.02f, 0.5f),
                  {.color = m_textColor, .align = HAlign::Left});
    };
    // Alone, the amount is centred at 0.5; with a name it moves up to make room.
    addText(ui::captioned("size", m_unit->getAmount()), m_showsName ? 0.75f : 0.5f);
    if (m_showsName) addText(m_unit->getNickname(), 0.25f);
}
