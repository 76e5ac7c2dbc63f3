#pragma once

#include "data/text/StringResCache.h"
#include "shell/widgets/ButtonLabelTTF.h"
#include "yk/ui/YkLabelAtlas.h"
#include "yk/ui/YkLabelTTF.h"
#include "yk/ui/YkMenu.h"
#include "yk/ui/YkMenuItem.h"
#include "yk/ui/YkScale9Sprite.h"
#include "yk/ui/YkSprite.h"
#include "yk/util/Layout.h"

class YkPopupLayer;

/// The few words in which screens are laid out. Each function adds one widget to a parent and returns it. Places and
/// sizes are fractions of the parent, and name the widget's centre.
namespace ui {

constexpr Rect kFull{0.5f, 0.5f, 1, 1};

constexpr Color kGold{255, 204, 17};
constexpr Color kSand{242, 192, 112};
constexpr Color kCream{254, 237, 203};
constexpr Color kBrown{95, 78, 60};
constexpr Color kMoss{89, 122, 32};

/// Bounds given by their left or right edge instead of their centre.
constexpr Rect fromLeft(float left, float y, float width, float height) {
    return {left + width / 2, y, width, height};
}
constexpr Rect fromRight(float right, float y, float width, float height) {
    return {right - width / 2, y, width, height};
}

/// A parent together with the touch priority that its buttons need.
struct Host {
    Host(YkPopupLayer* popup);
    Host(YkNode* widget) : node(widget), priority(widget->getPriority()) {}
    Host(Node* parent, int touchPriority) : node(parent), priority(touchPriority) {}

    Node* node;
    int priority;
};

/// What a widget's `create` comes to: it is constructed from the arguments, given its frame and touch priority, added
/// to the parent, and built by its `init`.
template <class Widget, class... Arguments>
Widget* add(Host host, const Rect& bounds, Arguments&&... arguments) {
    auto* widget = makeTemporary<Widget>(std::forward<Arguments>(arguments)...);
    Utils::setFrame(bounds, widget, host.node);
    widget->setPriority(host.priority);
    host.node->addChild(widget);
    widget->init();
    return widget;
}
/// The same for a widget that takes no touches.
template <class Widget, class... Arguments>
Widget* addPassive(Node* parent, const Rect& bounds, Arguments&&... arguments) {
    return add<Widget>({parent, 1}, bounds, std::forward<Arguments>(arguments)...);
}

// Pictures

/// The width at which an image of that height keeps its shape.
inline float widthOf(const Node* parent, const std::string& image, float height) {
    return Utils::getRatioWidth(image, height, parent);
}
/// Bounds in the image's own shape.
inline Rect shapeOf(const Node* parent, const std::string& image, Point centre, float height) {
    return {centre, Size(widthOf(parent, image, height), height)};
}

/// An image stretched over the bounds.
YkSprite* image(Node* parent, const std::string& name, const Rect& bounds = kFull);
/// An image in its own shape.
YkSprite* icon(Node* parent, const std::string& name, Point centre, float height);

/// An image that stretches in its middle only.
struct Skin {
    const char* image;
    Rect centre;
};
constexpr Skin kPopupSkin{"bg_popup_1.png", {25, 25, 26, 15}};
constexpr Skin kPlainSkin{"bg_popup_2.png", {6, 6, 16, 19}};
constexpr Skin kNoticeSkin{"bg_table_item_6.png", {17, 16, 73, 27}};
constexpr Skin kInputSkin{"bg_text_8.png", {15, 15, 65, 18}};

YkScale9Sprite* panel(Node* parent, const Skin& skin, const Rect& bounds = kFull);

// Texts and numbers

enum class Edge { None, Shadow, Outline };

/// Written as `{.color = ui::kGold, .align = HAlign::Left}`.
struct Ink {
    Color color = colors::kWhite;
    HAlign align = HAlign::Center;
    VAlign vertical = VAlign::Center;
    Edge edge = Edge::None;
};

YkLabelTTF* label(Node* parent, const std::string& text, float fontSize, const Rect& bounds, const Ink& ink = {});
YkLabelTTF* number(Node* parent, int64_t value, YkNumberToStringMode mode, float fontSize, const Rect& bounds,
                   const Ink& ink = {});

/// A strip of digit pictures.
struct Digits {
    const char* image;
    int glyphWidth;
    int glyphHeight;
    char first;
};
constexpr Digits kWhiteDigits{"char_map_white_frame.png", 17, 22, '-'};
constexpr Digits kTealDigits{"char_map_teal_frame.png", 14, 17, '-'};
constexpr Digits kRedDigits{"char_map_red.png", 34, 52, '0'};
constexpr Digits kBlueDigits{"char_map_blue.png", 49, 62, '0'};

/// A whole number in digit pictures as high as the bounds.
YkLabelAtlas* digits(Node* parent, const Digits& strip, int64_t value, const Rect& bounds,
                     HAlign align = HAlign::Center);

// Buttons

/// A text on a button image.
ButtonLabelTTF* button(Host host, const std::string& image, const std::string& text, const Rect& bounds,
                       MenuCallback onTap);
/// The same in the image's own shape.
ButtonLabelTTF* button(Host host, const std::string& image, const std::string& text, Point centre, float height,
                       MenuCallback onTap);

/// An image that can be tapped, in a menu of its own.
YkMenuItemImage* imageButton(Host host, const std::string& image, const Rect& bounds, MenuCallback onTap);
YkMenuItemImage* imageButton(Host host, const std::string& image, Point centre, float height, MenuCallback onTap);
/// The menu that an image button lies in, for setting its z-order, sound or visible region.
YkMenu* menuOf(const MenuItem* item);

} // namespace ui
