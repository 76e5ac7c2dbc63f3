/*
 * Builds the panels, tables, scroll views and button grids that screens share, on top of the
 * primitives of `Ui.h`. Most places and sizes are fractions, whereas `lineUp` and `setLeft` work
 * in points measured from bounding boxes. The panel functions scale the width to the screen and
 * return it, so that later parts can be placed against the real width.
 */
#include "shell/Panels.h"

#include "engine/scene/Actions.h"
#include "shell/ValdrunePopupLayer.h"
#include "yk/ui/YkSlider.h"

namespace {

void setPaused(Node* node, bool isPaused) {
    isPaused ? node->pause() : node->resume();
    for (Node* child : node->getChildren()) setPaused(child, isPaused);
}

} // namespace

namespace ui {

float titledPanel(ValdrunePopupLayer* popup, const std::string& title, float width, float height) {
    width *= ValdrunePopupLayer::getScreenRatioFactor();
    panel(popup, kPopupSkin, {0.5f, 0.5f, width, height});
    popup->createCloseButton(width, height);
    if (!popup->getHelpFileName().empty()) popup->createHelpButton(width, height);
    // The offset grows with the panel: at a height of 0.9 the centre is 0.5 + 0.415 * 0.9 =
    // 0.8735, the default of `titleBand`.
    titleBand(popup, title, {0.5f, 0.5f + 0.415f * height});
    return width;
}

float plainPanel(ValdrunePopupLayer* popup, float width, float height) {
    // The width comes back already scaled, so the factor must not be applied again here.
    width = dialogPanel(popup, width, height);
    popup->createCloseButton(width, height);
    return width;
}

float dialogPanel(ValdrunePopupLayer* popup, float width, float height) {
    width *= ValdrunePopupLayer::getScreenRatioFactor();
    panel(popup, kPlainSkin, {0.5f, 0.5f, width, height});
    return width;
}

YkLabelTTF* titleBand(Node* parent, const std::string& title, Point centre, float height) {
    const Rect band = shapeOf(parent, "title_text_bg_1.png", centre, height);
    image(parent, "title_text_bg_1.png", band);
    return label(parent, title, height / 2, band, {.color = kGold});
}

void placeTable(YkTableView* table, Host host, const Rect& bounds, const TableShape& shape) {
    table->init(bounds, shape.rowsInView, host.node, shape.maximumChecked, shape.columns);
    table->setPriority(host.priority);
    host.node->addChild(table);
    if (shape.hasEdges) table->createBorder("border_table_upper.png", "border_table_lower.png");
}

// The width that the frames leave free is split into one gap more than there are columns. Four
// frames 0.2 wide leave 0.2, so the gap is 0.04 and column 2 begins at 0.04 + 0.24 * 2 = 0.52.
// Frames wider than the cell together give a negative gap and overlap.
Rect gridSlot(const Node* cell, int column, int columns, float height) {
    const float width = widthOf(cell, "frame_quality_0.png", height);
    const float gap = (1 - columns * width) / (columns + 1);
    return fromLeft(gap + (width + gap) * column, 0.5f, width, height);
}

YkScrollView* scrollView(Host host, const Rect& bounds, Node* content) {
    YkScrollView* view = YkScrollView::create(bounds, host.priority, host.node, content);
    view->setDirection(ScrollDirection::Vertical);
    view->scrollToTop();
    return view;
}

YkScrollView* scrollingText(Host host, const std::string& text, float fontSize, const Rect& bounds, Color color) {
    YkLabelTTF* content =
        YkLabelTTF::create(text, fontSize, {0, 0, bounds.width, 0}, host.node, false, HAlign::Left, VAlign::Top);
    content->setColor(color);
    return scrollView(host, bounds, content);
}

std::vector<ButtonLabelTTF*> optionButtons(Host host, float panelWidth, float top, const std::vector<Option>& options,
                                           float rowStep, float height) {
    // Half a button plus half the space between a pair. A button 0.3 wide on a panel of 0.8 gives
    // (0.3 + 0.064) / 2 = 0.182, so the centres are 0.318 and 0.682.
    const float offset = (widthOf(host.node, "bg_button_3.png", height) + 0.08f * panelWidth) / 2;
    std::vector<ButtonLabelTTF*> buttons;
    for (const auto& [key, onTap] : options) {
        const size_t index = buttons.size();
        const size_t row = index / 2;
        const bool isRight = index % 2 == 1;
        // Of five options, index 4 falls on the left of row 2 with nothing after it, so it moves
        // to 0.5.
        const bool isAlone = !isRight && index + 1 == options.size();
        const float x = isAlone ? 0.5f : 0.5f + (isRight ? offset : -offset);
        buttons.push_back(button(host, "bg_button_3.png", tr(key), {x, top - row * rowStep}, height, onTap));
        buttons.back()->setLabelColor(colors::kWhite);
    }
    return buttons;
}

YkSlider* amountSlider(Host host, const Rect& bounds) {
    return YkSlider::create("bar_bg_3.png", "bar_green.png", "bar_thumb_0.png", bounds, host.priority, host.node);
}

std::string captioned(std::string_view key, const std::string& value) {
    return tr(key) + ":" + value;
}

std::string captioned(std::string_view key, int64_t value) {
    return captioned(key, std::to_string(value));
}

// The nodes must share a parent and have their final text and scale, since their boxes are
// measured here. In a parent 300 wide, nodes of 100 and 50 leave 150, so centring begins them at
// 75 and 175.
void lineUp(const std::vector<Node*>& nodes, HAlign align) {
    if (nodes.empty()) return;
    float room = nodes.front()->getParent()->getContentSize().width;
    for (const Node* node : nodes) room -= node->getBoundingBox().width;

    float left = leftMargin(room, align);
    for (Node* node : nodes) {
        setLeft(node, left);
        left += node->getBoundingBox().width;
    }
}

void setLeft(Node* node, float left) {
    node->setPositionX(left + node->getBoundingBox().width / 2);
}

void setAnimating(Node* node, bool isOn) {
    node->setVisible(isOn);
    // Reaches every descendant, so switching on also resumes a child that had been paused
    // separately.
    setPaused(node, !isOn);
}

void spin(Node* node, float period) {
    node->runAction(act::forever(act::rotateBy(period, 360)));
}

} // namespace ui
