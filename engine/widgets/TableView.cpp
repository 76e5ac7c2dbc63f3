/*
 * Keeps cells only for the visible stretch of a list and reuses them as it scrolls. A new offset
 * reaches onScrolled, whose layOutCells recycles the cells that left and has updateCellAtIndex get
 * those that entered from the subclass's cellAtIndex, which can draw on dequeueCell. A cell in
 * m_usedCells has its index and a place in the container; one in m_freeCells has kNoIndex.
 */
#include "engine/widgets/TableView.h"

#include <algorithm>
#include <cmath>

namespace {

/// A cell that only rounding brings into view is not made.
constexpr float kSliver = 0.002f;

} // namespace

TableView::TableView() {
    setDirection(ScrollDirection::Vertical);
}

void TableView::reloadData() {
    const float oldHeight = getContentSize().height;
    recycleAllCells();
    updateContentSize();

    Point offset = getContentOffset();
    if (fillsFromTop()) {
        // The distance from the top survives a change of height. With a view of 100, an old height
        // of 300 and offset -150 it is 50, and a new height of 500 then gives 100 - 500 + 50 =
        // -350.
        const float scrolledDown = oldHeight > 0 ? offset.y + oldHeight - getViewSize().height : 0;
        offset.y = getViewSize().height - getContentSize().height + scrolledDown;
    }
    setContentOffset(clampOffset(offset));
}

void TableView::updateCellAtIndex(int index) {
    const Ref<TableViewCell> present = getCell(index);
    if (!present && (index < 0 || index >= getCellCount())) return;
    // dequeueCell offers this cell first, so the source can refill it in place. It is cleared
    // after the call, or a later dequeueCell could hand out a cell still in use.
    m_cellToRefresh = present;
    const Ref<TableViewCell> cell = cellAtIndex(index);
    m_cellToRefresh = nullptr;
    if (!cell || cell == present) return;

    if (TableViewCell* replaced = getCell(index)) recycle(replaced);
    cell->m_index = index;
    cell->setPosition(positionOf(index));
    const auto comesBefore = [index](const TableViewCell* other) { return other->m_index < index; };
    // Keeps the indices ascending, which layOutCells needs to trim from both ends.
    m_usedCells.insert(std::partition_point(m_usedCells.begin(), m_usedCells.end(), comesBefore), cell);
    getContainer()->addChild(cell);
}

TableViewCell* TableView::getCell(int index) const {
    for (TableViewCell* cell : m_usedCells) {
        if (cell->m_index == index) return cell;
    }
    return nullptr;
}

TableViewCell* TableView::getCellAt(const Point& worldPoint) const {
    if (m_usedCells.empty()) return nullptr;
    // Rounds down, since truncation would turn -0.5 into cell 0. The -1 it gives matches no used
    // cell.
    return getCell(static_cast<int>(std::floor(cellsFromStart(getContainer()->convertToNodeSpace(worldPoint)))));
}

TableViewCell* TableView::dequeueCell() {
    if (m_cellToRefresh) return std::exchange(m_cellToRefresh, nullptr);
    if (m_freeCells.empty()) return nullptr;
    TableViewCell* cell = m_freeCells.back();
    // Comes before pop_back, which drops the free list's reference.
    cell->keepForFrame();
    m_freeCells.pop_back();
    return cell;
}

// From the back, so that a reload gives each index the cell it had: a finger may be resting on it.
void TableView::recycleAllCells() {
    while (!m_usedCells.empty()) recycle(m_usedCells.back());
}

void TableView::updateContentSize() {
    const Size cell = getCellSize();
    const auto count = static_cast<float>(getCellCount());
    setContentSize(isHorizontal() ? Size{cell.width * count, cell.height} : Size{cell.width, cell.height * count});
}

void TableView::layOutCells() {
    const Point corner = -getContentOffset();
    const float oneEdge = cellsFromStart(corner);
    const float otherEdge = cellsFromStart(corner + Point{getViewSize().width, getViewSize().height});
    if (!std::isfinite(oneEdge) || !std::isfinite(otherEdge)) return; // cells without extent

    // In a top-down table the lower corner is the later edge, hence min and max. An edge at 1.999
    // still starts at cell 2, and one at 5.001 still ends with cell 4.
    const int first = std::max(static_cast<int>(std::floor(std::min(oneEdge, otherEdge) + kSliver)), 0);
    const int end = std::min(static_cast<int>(std::ceil(std::max(oneEdge, otherEdge) - kSliver)), getCellCount());
    while (!m_usedCells.empty() && m_usedCells.front()->m_index < first) recycle(m_usedCells.front());
    while (!m_usedCells.empty() && m_usedCells.back()->m_index >= end) recycle(m_usedCells.back());
    for (int index = first; index < end; ++index) {
        if (!getCell(index)) updateCellAtIndex(index);
    }
}

void TableView::onScrolled() {
    // Cells first, so that the delegate finds them matching the new offset.
    layOutCells();
    ScrollView::onScrolled();
}

float TableView::cellsFromStart(const Point& containerPoint) const {
    if (isHorizontal()) return containerPoint.x / getCellSize().width;
    return (fillsFromTop() ? getContentSize().height - containerPoint.y : containerPoint.y) / getCellSize().height;
}

Point TableView::positionOf(int index) const {
    const Size cell = getCellSize();
    if (isHorizontal()) return {cell.width * index, 0};
    return {0, fillsFromTop() ? getContentSize().height - cell.height * (index + 1) : cell.height * index};
}

// Holds its own reference, since the erase drops the one in m_usedCells. The hook runs first,
// while the cell still has its index and parent.
void TableView::recycle(Ref<TableViewCell> cell) {
    cellWillRecycle(cell);
    std::erase(m_usedCells, cell);
    cell->m_index = TableViewCell::kNoIndex;
    cell->removeFromParent();
    m_freeCells.push_back(std::move(cell));
}
