/*
 * Draws a number as a row of pictures: an optional cross, the digits, and a "k" or "m" if the
 * number is shortened. Each setNum() discards the row and builds it again, so the measured width
 * is that of the latest number.
 */
#include "shell/widgets/AmountSprite.h"

#include "engine/core/Text.h"
#include "shell/Panels.h"

namespace {

struct ShortNumber {
    std::string digits;
    const char* suffix = nullptr;
};

/// Unlike the labels, this rounds: 1999 is 2.0k.
ShortNumber abbreviate(int64_t number) {
    if (number > 1'000'000) return {strFormat("%.1f", static_cast<float>(number) / 1'000'000), "m"};
    // 1000 itself is written in full, 1001 becomes 1.0k and 1500000 becomes 1.5m.
    if (number > 1000) return {strFormat("%.1f", static_cast<float>(number) / 1000), "k"};
    return {std::to_string(number)};
}

} // namespace

AmountSprite* AmountSprite::create(int64_t number, bool hasCross, bool abbreviates, const ui::Digits& font,
                                   const Rect& bounds, Node* parent, HAlign alignment) {
    auto* amount = ui::addPassive<AmountSprite>(parent, bounds, hasCross, abbreviates, font, alignment);
    amount->setNum(number);
    return amount;
}

void AmountSprite::setNum(int64_t number) {
    removeAllChildren();
    const auto [digits, suffix] = m_abbreviates ? abbreviate(number) : ShortNumber{std::to_string(number)};
    const Rect signBounds = ui::shapeOf(this, signImage("cross"), {0, 0.5f}, 1);

    std::vector<Node*> row;
    if (m_hasCross) row.push_back(ui::image(this, signImage("cross"), signBounds));
    // create() is given no font and takes the one set here, so this call must come directly before
    // it.
    YkLabelAtlas::initStatic(m_font.image, m_font.glyphWidth, m_font.glyphHeight, m_font.first);
    row.push_back(YkLabelAtlas::create(digits, ui::kFull, this));
    if (suffix && ui::widthOf(this, signImage(suffix), 1) > 0) {
        row.push_back(ui::image(this, signImage(suffix), signBounds));
    }
    ui::lineUp(row, m_alignment);
}

float AmountSprite::getContentWidth() const {
    float width = 0;
    for (const Node* child : getChildren()) width += child->getBoundingBox().width;
    return width;
}

std::string AmountSprite::signImage(const char* sign) const {
    // Cuts the strip's name at its last dot: "a.png" with the sign "k" gives "a_k.png".
    const std::string strip = m_font.image;
    return strFormat("%s_%s.png", strip.substr(0, strip.rfind('.')).c_str(), sign);
}
