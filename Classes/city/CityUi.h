#pragma once
/// The layouts and small rules that several of the city's screens share.

#include "protocol/Blocks.h"
#include "shell/Panels.h"
#include "shell/Skins.h"

class ValdrunePopupLayer;

namespace city {

using ui::kParchmentSkin;

/// A building's panel is so high, unless its popup needs more room.
constexpr float kPanelHeight = 0.8f;
/// Where a building's panel lies: the picture in its own shape.
Rect panelBounds(const Node* popup, const std::string& image, float height = kPanelHeight);
/// The height to place such a panel's title and corner buttons by.
constexpr float kFurnitureHeight = 0.715f;
/// The share of a panel's width that lies within its margins.
constexpr float kInnerWidth = 0.85f;
/// A building's panel: the picture in its own shape, a title above it, and the close and help buttons. Returns its
/// width.
float addTitledPanel(ValdrunePopupLayer* popup, const std::string& title, const std::string& image,
                     float height = kPanelHeight);

/// The usual button: "bg_button_7.png" in its own shape, with the key's text in white.
ButtonLabelTTF* addButton(ui::Host host, const char* key, Point centre, float height, MenuCallback onTap);
float buttonWidth(const Node* parent, float height);

/// An icon as high as the bounds at their left end, and an empty label in the rest.
YkLabelTTF* addIconText(Node* parent, const std::string& icon, float fontSize, const Rect& bounds, Color color);

/// A key's text, an icon, and the label for a value, which is returned. The parent is as large as the popup.
YkLabelTTF* addValueRow(Node* parent, float panelWidth, float y, const char* key, const std::string& icon);

/// "Wounded:120/1.5K".
std::string shareText(const char* key, int64_t part, int64_t whole);

/// The food is gone, and the troops eat more than the farm yields.
bool isStarving();

} // namespace city
