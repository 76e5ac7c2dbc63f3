#pragma once
/// What the rows of lists are made of. `widgets/CardRow.h` has the usual row ready-made, and the tables for rows.

#include "shell/Panels.h"

class FramedIcon;

namespace rows {

/// A child that the table's own `initCell` has made.
template <class Widget>
Widget* childOf(const Node* cell, int tag) {
    return static_cast<Widget*>(cell->getChildByTag(tag));
}

constexpr const char* kPlainPaper = "bg_table_item_0.png";
constexpr const char* kBrightPaper = "bg_table_item_8.png";
/// The papers where a screen's description names no middle of its own.
constexpr ui::Skin kPaper{kPlainPaper, {20, 20, 142, 50}};
constexpr ui::Skin kBrightPaperSkin{kBrightPaper, {20, 20, 142, 50}};

/// The paper behind a row, centred, as wide as the row and `height` of it high, that stretches in its middle only.
Node* addPaper(Node* cell, const ui::Skin& paper, float height);
/// An empty frame at the left of a row.
FramedIcon* addPicture(Node* cell, float height);
/// Where the texts of a row begin, after such a picture.
float textLeft(const Node* cell, float pictureHeight);

/// A round plate with a number on it; returns the number's label.
YkLabelTTF* addLevelPlate(Node* parent, Point centre, float height);
/// Sets the text of a label that is as wide as its text, from `left` on and squeezed into `room`, both in points.
void setFittedText(YkLabelTTF* label, const std::string& text, float left, float room);

/// A button at the right of a row. It takes its taps before the row does.
ButtonLabelTTF* addButton(YkTableView* table, Node* cell, const std::string& text, float y, float height,
                          MenuCallback onTap);

/// The table that fills a titled panel.
constexpr Rect tableBounds(float panelWidth) {
    return {0.5f, 0.45f, 0.93f * panelWidth, 0.74f};
}

/// Extends a page down to `bottom`, a fraction of its height, if that lies below its foot. The lines keep to its top.
void growDownTo(Node* page, float bottom);

} // namespace rows
