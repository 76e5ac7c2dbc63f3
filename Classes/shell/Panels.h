#pragma once
/// The larger pieces that many screens are made of, in the words of `Ui.h`.

#include "shell/Ui.h"
#include "yk/ui/YkScrollView.h"
#include "yk/ui/YkTableView.h"

#include <vector>

class ValdrunePopupLayer;
class YkSlider;

namespace ui {

/// The dark plate under the parts of a HUD.
constexpr Skin kHudSkin{"bg_text_7.png", {11, 11, 37, 37}};

// Panels. `width` is the fraction on a 3:2 screen; what is returned is the fraction that it comes to on this one.

/// The ornate panel with its title band, the close button, and the help button if the popup names a help page.
float titledPanel(ValdrunePopupLayer* popup, const std::string& title, float width, float height = 0.9f);
/// The plain panel of a small popup, with its close button.
float plainPanel(ValdrunePopupLayer* popup, float width, float height);
/// The same without the button.
float dialogPanel(ValdrunePopupLayer* popup, float width, float height);
/// A gold heading on its band. The defaults are those of a panel 0.9 high.
YkLabelTTF* titleBand(Node* parent, const std::string& title, Point centre = {0.5f, 0.8735f}, float height = 0.072f);

// Lists

struct TableShape {
    float rowsInView;
    int columns = 1;
    /// See `YkTableView::init`.
    int maximumChecked = 0;
    /// Shows the usual images along an edge while rows lie beyond it.
    bool hasEdges = true;
};

void placeTable(YkTableView* table, Host host, const Rect& bounds, const TableShape& shape);

/// A vertical table of your class, constructed from the arguments and still without rows.
template <class Table, class... Arguments>
Table* table(Host host, const Rect& bounds, const TableShape& shape, Arguments&&... arguments) {
    auto* made = makeTemporary<Table>(std::forward<Arguments>(arguments)...);
    placeTable(made, host, bounds, shape);
    return made;
}

/// The bounds of one of a cell's slots: quality frames of that height, with equal gaps between and around them.
Rect gridSlot(const Node* cell, int column, int columns, float height);

/// Scrolls up and down over a node that has no parent yet, starting at its top.
YkScrollView* scrollView(Host host, const Rect& bounds, Node* content);
/// A text that wraps at the width of the bounds, and scrolls if it is longer than they are high.
YkScrollView* scrollingText(Host host, const std::string& text, float fontSize, const Rect& bounds,
                            Color color = colors::kWhite);

// Controls

struct Option {
    const char* key;
    MenuCallback onTap;
};

/// The long buttons of an option popup, from `top` downwards and two to a row; a last one on its own is centred.
std::vector<ButtonLabelTTF*> optionButtons(Host host, float panelWidth, float top, const std::vector<Option>& options,
                                           float rowStep = 0.114f, float height = 0.096f);

/// The green slider that amounts are chosen with.
YkSlider* amountSlider(Host host, const Rect& bounds);

// Odds and ends

/// "Power:1.2K", from a key and a value.
std::string captioned(std::string_view key, const std::string& value);
std::string captioned(std::string_view key, int64_t value);

/// How much of the spare room lies to the left of something so aligned.
constexpr float leftMargin(float room, HAlign align) {
    return align == HAlign::Left ? 0 : align == HAlign::Center ? room / 2 : room;
}
/// Sets nodes side by side across their parent, without gaps. They are anchored at their centres and keep their y.
void lineUp(const std::vector<Node*>& nodes, HAlign align);
/// Moves a node, anchored at its centre, so that it begins at that x, in points.
void setLeft(Node* node, float left);

/// Shows a node and lets its subtree's actions run, or hides it and holds them.
void setAnimating(Node* node, bool isOn);
/// Turns the node for ever, once in so many seconds.
void spin(Node* node, float period);

} // namespace ui
