#pragma once
/// The layouts and small rules that several of the city's screens share.

#include "protocol/Blocks.h"
#include "shell/Panels.h"

class ValdrunePopupLayer;

namespace city {

constexpr ui::Skin kParchmentSkin{"bg_text_4.png", {6, 5, 17, 15}};
constexpr ui::Skin kRowSkin{"bg_table_item_0.png", {48, 0, 86, 89}};

/// A building's panel: the picture in its own shape, a title above it, and the close and help buttons. Returns its
/// width.
float addTitledPanel(ValdrunePopupLayer* popup, const std::string& title, const std::string& image);

/// The usual button: "bg_button_7.png" in its own shape, with the key's text in white.
ButtonLabelTTF* addButton(ui::Host host, const char* key, Point centre, float height, MenuCallback onTap);
float buttonWidth(const Node* parent, float height);

/// An icon as high as the bounds at their left end, and an empty label in the rest.
YkLabelTTF* addIconText(Node* parent, const std::string& icon, float fontSize, const Rect& bounds, Color color);

/// The food is gone, and the troops eat more than the farm yields.
bool isStarving();

} // namespace city
