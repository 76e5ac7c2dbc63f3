/*
 * Draws numbers and short texts from one shared char map, so initStatic has to run before the
 * first label is made. The constructor turns the rectangle into a box in the parent's units, and
 * the glyphs are then scaled to the box's height and shifted within it by the alignment. The box's
 * centre is kept apart from the glyphs' real position, so a change of text can align anew from the
 * same point.
 */
#include "yk/ui/YkLabelAtlas.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/render/TextureCache.h"
#include "yk/util/Layout.h"

namespace {

constexpr char kPlaceholder[] = "00000000000000000";

/// -1 for left or top, 0 for the centre, 1 for right or bottom.
template <class Align>
float side(Align alignment) {
    return static_cast<float>(alignment) - 1;
}

} // namespace

void YkLabelAtlas::initStatic(const std::string& charMapFile, int glyphWidth, int glyphHeight, int firstCharCode) {
    s_charMap = {charMapFile, glyphWidth, glyphHeight, firstCharCode};
}

YkLabelAtlas* YkLabelAtlas::create(std::int64_t number, const Rect& rect, Node* parent, YkNumberToStringMode mode,
                                   HAlign horizontal, VAlign vertical, bool add) {
    auto* label = makeTemporary<YkLabelAtlas>(rect, parent, mode, horizontal, vertical);
    label->setNum(number);
    if (add) parent->addChild(label);
    return label;
}

YkLabelAtlas* YkLabelAtlas::create(const std::string& text, const Rect& rect, Node* parent, HAlign horizontal,
                                   VAlign vertical, bool add) {
    auto* label = makeTemporary<YkLabelAtlas>(rect, parent, YkNumberToStringMode::Text, horizontal, vertical);
    if (!text.empty()) label->setString(text);
    if (add) parent->addChild(label);
    return label;
}

YkLabelAtlas::YkLabelAtlas(const Rect& rect, Node* parent, YkNumberToStringMode mode, HAlign horizontal,
                           VAlign vertical)
    : AtlasLabel(s_charMap), YkNumberLabel(*this, mode), m_horizontal(horizontal), m_vertical(vertical) {
    verify(TextureCache::shared().find(s_charMap.fileName), "pTexture is NULL");
    const Rect box = Utils::Bounds2Rect(rect, parent);
    m_boxCentre = box.origin();
    m_boxSize = box.size();
    // Comes last because it places the glyphs from the box's centre and size, set just above.
    YkLabelAtlas::setString(kPlaceholder);
}

void YkLabelAtlas::setString(const std::string& text) {
    AtlasLabel::setString(text);
    // Another text has another width, so the shift within the box is worked out again.
    setPosition(m_boxCentre);
}

void YkLabelAtlas::setPosition(const Point& position) {
    m_boxCentre = position;
    const Size text = getBoundingBox().size();
    // Right alignment of a text 60 wide in a box of 100 moves it by 20, so that its right edge
    // meets the box's at 50 from the centre. The vertical sign is reversed because y grows
    // upwards.
    AtlasLabel::setPosition({position.x + side(m_horizontal) * (m_boxSize.width - text.width) / 2,
                             position.y - side(m_vertical) * (m_boxSize.height - text.height) / 2});
}

void YkLabelAtlas::setContentSize(const Size& size) {
    AtlasLabel::setContentSize(size);
    // A box 30 high and glyphs 20 high give a scale of 1.5. Without a glyph height the scale stays
    // as it is.
    if (size.height > 0)
        setScale(m_boxSize.height / size.height);
    else
        logLine("the char map \"%s\" has no glyph height", getCharMap().fileName.c_str());
}

std::string YkLabelAtlas::textFor(std::int64_t number) const {
    const std::string text = YkNumberLabel::textFor(number);
    // Number and maximum go through the same conversion, so both follow the label's mode.
    return m_maximum ? strFormat("%s/%s", text.c_str(), YkNumberLabel::textFor(*m_maximum).c_str()) : text;
}
