/*
 * Makes text labels whose box and font size are fractions of a parent, and draws their shadow and
 * outline. The constructor fixes style and position once from the parent's size at that moment;
 * the factories then set the text or number. Drawing lays black copies of the finished layout
 * under the normal text.
 */
#include "yk/ui/YkLabelTTF.h"

#include "yk/Yk.h"
#include "yk/ui/YkPopupLayer.h"
#include "yk/util/Layout.h"

namespace {

constexpr Point kShadowOffset{0, -2};
constexpr Point kBorderOffsets[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

/// A popup is scaled only in passing, which must not shrink a text that is made meanwhile.
float heightAtRest(const Node* node) {
    // For a popup 600 high at scale 0.5 this gives 600, not 300, so a font size of 0.05 comes to
    // 30 before the language factor.
    return dynamic_cast<const YkPopupLayer*>(node) ? node->getContentSize().height : node->getBoundingBox().height;
}

} // namespace

YkLabelTTF* YkLabelTTF::create(const std::string& text, float fontSize, const Rect& rect, Node* parent, bool add,
                               HAlign horizontal, VAlign vertical) {
    auto* label = makeTemporary<YkLabelTTF>(fontSize, rect, parent, YkNumberToStringMode::Text, horizontal, vertical);
    label->setString(text);
    if (add) parent->addChild(label);
    return label;
}

YkLabelTTF* YkLabelTTF::create(std::int64_t number, float fontSize, const Rect& rect, Node* parent,
                               YkNumberToStringMode mode, bool add, HAlign horizontal, VAlign vertical) {
    auto* label = makeTemporary<YkLabelTTF>(fontSize, rect, parent, mode, horizontal, vertical);
    label->setNum(number);
    if (add) parent->addChild(label);
    return label;
}

YkLabelTTF::YkLabelTTF(float fontSize, const Rect& rect, Node* parent, YkNumberToStringMode mode, HAlign horizontal,
                       VAlign vertical)
    : YkNumberLabel(*this, mode) {
    const Rect box = Utils::Bounds2Rect(rect, parent);
    // Without a shared Yk the font name is empty, so a label can be made before there is one.
    setStyle({.fontName = Yk::sharedYk() ? Yk::sharedYk()->getFontName() : "",
              .fontSize = fontSize * heightAtRest(parent) * s_scaleFactor,
              .box = box.size(),
              .horizontal = horizontal,
              .vertical = vertical});
    setPosition(box.origin());
}

/// The black copies reuse the label's own texture, so they always show its text and add no draw call.
void YkLabelTTF::draw(DrawList& list, const Transform& toWorld) {
    if (!getLayout()) return;
    const auto drawBlackAt = [&](Point offset) {
        // The shift comes before the label's own transform, so the offset scales and turns with
        // the text.
        const Transform shift{.tx = offset.x, .ty = offset.y};
        // Using the label's opacity lets the copies fade along with it.
        getLayout()->draw(list, shift.then(toWorld), {0, 0, 0, getOpacity()});
    };
    if (m_shadow) drawBlackAt(kShadowOffset);
    if (m_border) std::ranges::for_each(kBorderOffsets, drawBlackAt);
    // Drawn last, so that the coloured text lies over its black copies.
    TextLabel::draw(list, toWorld);
}
