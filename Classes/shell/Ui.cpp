/*
 * Builds the widgets declared in the header by turning fractional bounds, skins and inks into the
 * arguments of the engine's `create` functions. The overloads that take a centre and a height work
 * out the width through `shapeOf` and pass on to those that take bounds. Buttons also take their
 * touch priority from the `Host`.
 */
#include "shell/Ui.h"

#include "yk/ui/YkPopupLayer.h"

namespace ui {
namespace {

// Colour and edge are applied after creation, whereas the alignments of the same ink go into
// `create`. `Edge::None` adds neither shadow nor border.
YkLabelTTF* inked(YkLabelTTF* label, const Ink& ink) {
    label->setColor(ink.color);
    if (ink.edge == Edge::Shadow) label->showShadow();
    if (ink.edge == Edge::Outline) label->showBorder();
    return label;
}

} // namespace

YkSprite* image(Node* parent, const std::string& name, const Rect& bounds) {
    return YkSprite::create(name, bounds, parent);
}

YkSprite* icon(Node* parent, const std::string& name, Point centre, float height) {
    // Width and height are fractions of different lengths, so a square image does not get equal
    // ones: in a parent of 960 by 640, a height of 0.3 is 192 units, which is a width of 0.2.
    return image(parent, name, shapeOf(parent, name, centre, height));
}

YkScale9Sprite* panel(Node* parent, const Skin& skin, const Rect& bounds) {
    return YkScale9Sprite::create(skin.image, bounds, skin.centre, parent);
}

YkLabelTTF* label(Node* parent, const std::string& text, float fontSize, const Rect& bounds, const Ink& ink) {
    return inked(YkLabelTTF::create(text, fontSize, bounds, parent, true, ink.align, ink.vertical), ink);
}

YkLabelTTF* number(Node* parent, int64_t value, YkNumberToStringMode mode, float fontSize, const Rect& bounds,
                   const Ink& ink) {
    return inked(YkLabelTTF::create(value, fontSize, bounds, parent, mode, true, ink.align, ink.vertical), ink);
}

YkLabelAtlas* digits(Node* parent, const Digits& strip, int64_t value, const Rect& bounds, HAlign align) {
    // `create` is not told which strip to use, so the strip has to be set here immediately before
    // it.
    YkLabelAtlas::initStatic(strip.image, strip.glyphWidth, strip.glyphHeight, strip.first);
    return YkLabelAtlas::create(value, bounds, parent, YkNumberToStringMode::Abbreviated, align);
}

// Defined here because the header only forward-declares `YkPopupLayer`, and both initialisers need
// the full class.
Host::Host(YkPopupLayer* popup) : node(popup), priority(popup->getPriority()) {}

ButtonLabelTTF* button(Host host, const std::string& image, const std::string& text, const Rect& bounds,
                       MenuCallback onTap) {
    return ButtonLabelTTF::create(image, image, text, bounds, host.priority, host.node, std::move(onTap));
}

ButtonLabelTTF* button(Host host, const std::string& image, const std::string& text, Point centre, float height,
                       MenuCallback onTap) {
    return button(host, image, text, shapeOf(host.node, image, centre, height), std::move(onTap));
}

YkMenuItemImage* imageButton(Host host, const std::string& image, const Rect& bounds, MenuCallback onTap) {
    YkMenuItemImage* item = YkMenuItemImage::create(image, image, bounds, host.node, std::move(onTap));
    // The menu gets the host's priority, and becomes the parent that `menuOf` looks up.
    Utils::createMenu(host.node, host.priority, {item});
    return item;
}

YkMenuItemImage* imageButton(Host host, const std::string& image, Point centre, float height, MenuCallback onTap) {
    return imageButton(host, image, shapeOf(host.node, image, centre, height), std::move(onTap));
}

YkMenu* menuOf(const MenuItem* item) {
    // Null if the item's parent is not a `YkMenu`; the item itself must not be null.
    return dynamic_cast<YkMenu*>(item->getParent());
}

} // namespace ui
