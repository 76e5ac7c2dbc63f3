/*
 * Builds the parts of a list row: paper, picture frame, level plate, fitted text and button.
 * Places are mostly fractions of the cell, and one shared margin keeps the picture and the text
 * after it in step.
 */
#include "shell/Rows.h"

#include "shell/widgets/FramedIcon.h"

namespace rows {
namespace {

constexpr float kMargin = 0.015f;

} // namespace

Node* addPaper(Node* cell, const ui::Skin& paper, float height) {
    Node* node = ui::panel(cell, paper, {0.5f, 0.5f, 1, height});
    node->setZOrder(-1);
    return node;
}

FramedIcon* addPicture(Node* cell, float height) {
    const float width = ui::widthOf(cell, FramedIcon::kPlainFrame, height);
    return FramedIcon::create("", ui::fromLeft(kMargin, 0.5f, width, height), cell);
}

// Counts a margin on either side of the picture: a frame 0.1 wide puts the text at 0.13.
float textLeft(const Node* cell, float pictureHeight) {
    return ui::widthOf(cell, FramedIcon::kPlainFrame, pictureHeight) + 2 * kMargin;
}

YkLabelTTF* addLevelPlate(Node* parent, Point centre, float height) {
    const Rect plate = ui::shapeOf(parent, "bg_text_9.png", centre, height);
    ui::image(parent, "bg_text_9.png", plate);
    return ui::number(parent, 0, YkNumberToStringMode::Abbreviated, height / 2, plate);
}

void setFittedText(YkLabelTTF* label, const std::string& text, float left, float room) {
    label->setString(text);
    const float width = label->getContentSize().width;
    // A text 200 wide with room for 150 is scaled to 0.75, and a shorter one set later goes back
    // to 1. `setLeft` has to follow, because it measures the scaled box.
    label->setScale(width > room ? room / width : 1);
    ui::setLeft(label, left);
}

ButtonLabelTTF* addButton(YkTableView* table, Node* cell, const std::string& text, float y, float height,
                          MenuCallback onTap) {
    const Rect bounds = ui::fromRight(0.975f, y, ui::widthOf(cell, "bg_button_2.png", height), height);
    return ui::button({cell, table->getPriority() - 1}, "bg_button_2.png", text, bounds, std::move(onTap));
}

void growDownTo(Node* page, float bottom) {
    if (bottom >= 0) return;
    const Size size = page->getContentSize();
    // With `bottom` at -0.25, a page 400 high grows to 500 and its children move up by 100.
    const float growth = -bottom * size.height;
    page->setContentSize({size.width, size.height + growth});
    Utils::offsetAllChildren(page, 0, growth);
}

} // namespace rows
