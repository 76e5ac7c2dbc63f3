/*
 * Builds a tree of lines, junctions and boxes inside a horizontal scroll view, and draws the
 * boxes' levels and masks. `setTree` places the elements in a new node, asks the subclass for each
 * box through `addBox`, and hands the node to the scroll view once its width is known. A box
 * sprite calls `build` first, since `showLevel` uses the nodes made there.
 */
#include "shell/widgets/TreeView.h"

#include "data/TreeElement.h"
#include "shell/widgets/FramedIcon.h"
#include "yk/ui/YkScrollView.h"

namespace {

constexpr float kBoxHeight = 0.28f;
constexpr float kJunctionHeight = 0.15f;
constexpr const char* kJunctionImage = "tag_white_circle.png";

void addLine(const TreeLine& line, Node* tree) {
    const Point centre{line.getCenterPosX(), line.getCenterPosY()};
    if (line.isHorizontal()) {
        ui::image(tree, "line_white_h.png", {centre, Size(line.getLength(), kJunctionHeight / 2)});
    } else {
        const float thickness = ui::widthOf(tree, kJunctionImage, kJunctionHeight) / 2;
        ui::image(tree, "line_white_v.png", {centre, Size(thickness, line.getLength())});
    }
}

} // namespace

void TreeView::setTree(const std::vector<Ref<TreeElement>>& elements, const std::string& boxShape) {
    removeAllChildren();
    const Size view = getContentSize();
    m_tree = YkNode::create();
    // The elements are placed as fractions of the view, so the tree has the view's size until they
    // are all in. Only then is it widened.
    m_tree->setContentSize(view);
    m_tree->setPriority(getPriority());

    float rightEdge = 1;
    for (const TreeElement* element : elements) {
        const Point place{element->getPosX(), element->getPosY()};
        switch (element->getType()) {
        case TreeElementType::Line: addLine(static_cast<const TreeLine&>(*element), m_tree); break;
        // Junctions lie over the lines and boxes over both, whatever the order of the elements.
        case TreeElementType::Node: ui::icon(m_tree, kJunctionImage, place, kJunctionHeight)->setZOrder(1); break;
        case TreeElementType::Box:
            const Rect bounds = ui::shapeOf(m_tree, boxShape, place, kBoxHeight);
            if (Node* box = addBox(static_cast<const TreeBox&>(*element), bounds, m_tree)) {
                box->setZOrder(2);
                rightEdge = std::max(rightEdge, bounds.x + bounds.width / 2);
            }
        }
    }
    // A box centred at 1.4 and 0.2 wide ends at 1.5, which makes the tree one and a half views
    // wide. Lines and junctions do not count, and the tree is never narrower than the view.
    m_tree->setContentSize({rightEdge * view.width, view.height});

    YkScrollView* scrollView = YkScrollView::create(ui::kFull, getPriority(), this, m_tree);
    scrollView->setDirection(ScrollDirection::Horizontal);
    scrollView->setContentOffset({0, 0});
}

void TreeView::updateByData() {
    if (m_tree) m_tree->updateByData();
}

void TreeBoxSprite::build(const std::string& image, MenuCallback onTap) {
    m_isTouchable = static_cast<bool>(onTap);
    if (m_isTouchable) {
        ui::imageButton(this, image, ui::kFull, std::move(onTap));
    } else {
        ui::image(this, image);
    }
    m_mask = ui::image(this, "face_mask.png");
    ui::image(this, FramedIcon::kPlainFrame);
    m_level = ui::label(this, "", 0.24f, {0.5f, 0.2f, 1, 0.4f});
    // Added last, so that it covers the picture, the frame and the level.
    m_lockedMask = ui::image(this, "face_mask_full.png");
}

void TreeBoxSprite::showLevel(int level, int levelMax, bool isUnlocked) {
    // A level above 0 keeps a box open even when `isUnlocked` is false.
    const bool isLocked = m_isTouchable && level == 0 && !isUnlocked;
    m_lockedMask->setVisible(isLocked);
    m_mask->setVisible(!isLocked);
    m_level->setVisible(!isLocked);
    m_level->setString(formatText("%d/%d", level, levelMax));
}
