/*
 * Runs a strip of tabs as a horizontal table whose checked object is the selected tab. The node
 * from initTab is kept as the cell's user data, and filling the cell shows or hides it.
 */
#include "yk/ui/YkTabView.h"

#include "engine/core/Log.h"

bool YkTabView::init(const Rect& rect, Node* parent, DataArray tabs, int tabsPerCell) {
    const auto tabCount = static_cast<float>(tabs.size());
    // Set without a reload, because the view size and columns that cells are built from arrive
    // with the init below.
    setDataArray(std::move(tabs), false);
    if (!YkTableView::init(rect, tabCount, parent, 1, tabsPerCell, ScrollDirection::Horizontal)) return false;
    setSelectedIndex(0);
    return true;
}

void YkTabView::setSelectedIndex(int index) {
    Object* tab = objectAt(index);
    if (verify(tab != nullptr, "there is no tab of that index")) setCheckedDataArray({tab}, true);
}

int YkTabView::getSelectedIndex() const {
    return getCheckedDataArray().empty() ? -1 : indexOf(getCheckedDataArray().front());
}

void YkTabView::initCell(TableViewCell* cell, YkCellItems& /*items*/) {
    Node* mark = initTab(cell);
    if (mark) mark->setVisible(false);
    cell->setUserData(mark);
}

void YkTabView::updateCellSelf(TableViewCell* cell, Object* tab) {
    if (auto* mark = static_cast<Node*>(cell->getUserData())) mark->setVisible(isChecked(tab));
}

void YkTabView::touchChildCallback(Node* /*node*/, Object* tab) {
    selectedIndexChanged(indexOf(tab));
}
