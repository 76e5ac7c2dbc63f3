/*
 * Shows an array of objects in reused cells and turns touches on them into choices. The base table
 * asks for cells through cellAtIndex, which takes a free cell or builds one and then has the hooks
 * fill it. Tags tie nodes to objects: updateCell writes them and touchCallback reads them back, so
 * a reused cell chooses what it was last filled with. A touch records the pressed cell and button;
 * a drag or cancel forgets them, and a release acts on them. Scrolling updates the edge images and
 * the bars.
 */
#include "yk/ui/YkTableView.h"

#include "engine/core/Log.h"
#include "engine/widgets/Menu.h"
#include "yk/Yk.h"
#include "yk/ui/YkScrollBarSprite.h"
#include "yk/ui/YkSprite.h"
#include "yk/util/Layout.h"
#include "yk/util/Utils.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kDefaultPriority = 1;
constexpr std::int64_t kDoubleTapMillis = 300;
constexpr float kScrollTickSeconds = 0.5f;
constexpr int kTicksWhileScrolling = 2;

/// Every cell of a YkTableView is one of these.
struct CellWithItems final : TableViewCell {
    YkCellItems items;
};

// The cast is unchecked: it relies on createCell being where this table's cells are made.
const YkCellItems& itemsOf(const TableViewCell* cell) {
    return static_cast<const CellWithItems*>(cell)->items;
}

} // namespace

YkTableView::YkTableView() {
    listenForTouches(kDefaultPriority);
}

bool YkTableView::init(const Rect& rect, float cellsInView, Node* parent, int maximumChecked, int columns,
                       ScrollDirection direction, FillOrder fillOrder) {
    const Rect box = Utils::Bounds2Rect(rect, parent);
    m_layoutParent = parent;
    m_cellsInView = cellsInView;
    m_columns = columns;
    m_maximumChecked = maximumChecked;
    setViewSize(box.size());
    setIgnoreAnchorForPosition(false);
    setPosition(box.origin());
    setDirection(direction);
    setFillOrder(fillOrder);
    // Checked last, so a false return leaves a table that is already placed; getCellSize then
    // answers with an empty size.
    return verify(cellsInView > 0, "the table has no cells in view");
}

// Data

void YkTableView::setDataArray(DataArray objects, bool reload) {
    // A hook that sets new data is still holding its object.
    for (Object* object : m_data) {
        if (object) object->keepForFrame();
    }
    m_data = std::move(objects);
    if (reload) reloadData();
    // Both read the content size, so they come after the reload.
    refreshScrollBar();
    refreshBorder();
}

int YkTableView::indexOf(const Object* object) const {
    const auto place = std::find(m_data.begin(), m_data.end(), object);
    return place == m_data.end() ? -1 : static_cast<int>(place - m_data.begin());
}

Object* YkTableView::objectAt(int index) const {
    return index >= 0 && index < std::ssize(m_data) ? m_data[index].get() : nullptr;
}

// The list is taken as it is: neither the maximum nor membership of the data array is checked.
void YkTableView::setCheckedDataArray(DataArray objects, bool reload) {
    m_checked = std::move(objects);
    if (reload) reloadData();
}

bool YkTableView::isChecked(const Object* object) const {
    return std::find(m_checked.begin(), m_checked.end(), object) != m_checked.end();
}

// Cells

Size YkTableView::getCellSize() const {
    if (m_cellsInView <= 0) return {};
    const Size view = getViewSize();
    if (getDirection() == ScrollDirection::Horizontal) return {view.width / m_cellsInView, view.height};
    return {view.width, view.height / m_cellsInView};
}

int YkTableView::getCellCount() const {
    // Rounds up: 7 objects in 3 columns need (7 - 1) / 3 + 1 = 3 cells. No data is a case of its
    // own, since (0 - 1) / 3 + 1 would give 1.
    return m_data.empty() || m_columns <= 0 ? 0 : (static_cast<int>(m_data.size()) - 1) / m_columns + 1;
}

TableViewCell* YkTableView::cellAtIndex(int index) {
    TableViewCell* cell = dequeueCell();
    if (!cell) cell = createCell();
    updateCell(index, cell);
    return cell;
}

TableViewCell* YkTableView::createCell() {
    auto* cell = makeTemporary<CellWithItems>();
    cell->setContentSize(getCellSize());
    // The cell has no object or tag yet and will serve many objects, so what depends on one
    // belongs in the update hooks.
    initCell(cell, cell->items);
    if (!cell->items.empty()) {
        // The menu only holds the buttons. Were it to listen, it would take drags from the table and answer for
        // buttons that are scrolled out of sight.
        auto* menu =
            makeTemporary<Menu>(std::vector<MenuItem*>(cell->items.begin(), cell->items.end()), kDefaultPriority);
        menu->setTouchEnabled(false);
        cell->addChild(menu, getZOrder());
    }
    return cell;
}

void YkTableView::updateCell(int index, TableViewCell* cell) {
    const YkCellItems& items = itemsOf(cell);
    if (m_columns == 1 && items.empty()) {
        Object* object = objectAt(index);
        // Here the cell itself stands for the object, so it carries the tag. Below, the buttons
        // carry the tags and the cell's own is left alone.
        cell->setTag(tagFor(index));
        cell->setVisible(object != nullptr);
        if (object) updateCellSelf(cell, object);
        return;
    }
    // With three buttons in a cell and a table tag of 100, cell 2 starts at object 6 and its
    // buttons get the tags 107 to 109.
    const int first = index * static_cast<int>(items.size());
    for (int k = 0; k < std::ssize(items); ++k) items[k]->setTag(tagFor(first + k));
    // Columns past the end of the data are passed on with null, so that the hook can clear what a
    // reused cell still shows.
    for (int column = 0; column < m_columns; ++column) updateCellChild(cell, objectAt(first + column), column, items);
}

void YkTableView::refreshAllCells() {
    // Loops over a copy, so that updating a cell may change the table's own list of used cells.
    for (const TableViewCell* cell : std::vector(getUsedCells())) updateCellAtIndex(cell->getIndex());
}

void YkTableView::insertCellAtIndex(int index) {
    if (index < 0 || index >= getCellCount()) return;
    const float oldHeight = getContentSize().height;
    recycleAllCells();
    updateContentSize();
    // Rows counted from the bottom keep their place when the content grows at the top, so the
    // offset can stay and onScrolled alone is run.
    if (getFillOrder() == FillOrder::BottomUp && oldHeight >= getViewSize().height) {
        onScrolled();
    } else {
        // Keeps the top edge of the content still. Growing from 500 to 560 at an offset of -200
        // gives -260, and the top stays at 300.
        setContentOffset(getContentOffset() - Point{0, getContentSize().height - oldHeight});
    }
    refreshScrollBar();
    refreshBorder();
}

void YkTableView::removeCellAtIndex(int index) {
    // The cell index is also used as the index into the data below, which holds for a table with
    // one column.
    if (index >= getCellCount() || !getCell(index)) return;
    const float oldHeight = getContentSize().height;
    recycleAllCells();
    if (m_data[index]) m_data[index]->keepForFrame();
    m_data.erase(m_data.begin() + index);
    updateContentSize();
    closeGap(oldHeight);
    refreshScrollBar();
    refreshBorder();
}

// Runs after the content size has shrunk; oldHeight is the height before that. An offset is the
// position of the content's lower edge in the view, so offset plus height is its top edge.
void YkTableView::closeGap(float oldHeight) {
    const float height = getContentSize().height;
    const float view = getViewSize().height;
    const Point offset = getContentOffset();
    if (getFillOrder() == FillOrder::BottomUp) {
        onScrolled();
        const bool rowsReachTheTop = oldHeight >= view && view < offset.y + height;
        // Brings the top edge back to the top of the view. With a view of 300, a height cut from
        // 500 to 440 and an offset of -200, the top is at 240, so the offset becomes 300 - 440 =
        // -140.
        if (!rowsReachTheTop) setContentOffset({offset.x, view - height}, true);
    } else if (height > view) {
        // From 500 to 440 at an offset of -200 this gives -140, and the top edge stays at 300. At
        // an offset of -30 it gives 30, a gap below the last row, which the second call closes by
        // going to 0.
        const float rowsStayPut = offset.y + (oldHeight - height);
        setContentOffset({offset.x, rowsStayPut});
        if (rowsStayPut > 0) setContentOffset({offset.x, 0}, true);
    } else {
        setContentOffset({offset.x, view - height});
    }
}

void YkTableView::ensureVisible(const Object* object) {
    const int index = indexOf(object);
    if (index < 0) return;
    // With cells of 60, a view of 300 and a content of 600, index 5 gives 30 + 300 - 150 = 180, so
    // an offset of -180; index 1 gives -60, which is held at 0. The clamp needs a content no
    // smaller than the view, which both branches check first.
    const auto centring = [index](float cell, float view, float content) {
        return -std::clamp(std::trunc(cell / 2 + index * cell - view / 2), 0.0f, content - view);
    };
    const Size cell = getCellSize();
    const Size view = getViewSize();
    const Size content = getContentSize();
    if (getDirection() == ScrollDirection::Horizontal && content.width > view.width) {
        setContentOffset({centring(cell.width, view.width, content.width), 0});
    } else if (getDirection() == ScrollDirection::Vertical && content.height > view.height) {
        setContentOffset({0, centring(cell.height, view.height, content.height)});
    }
}

// Touches

MenuItem* YkTableView::menuItemFromPoint(const Point& point, const TableViewCell* cell) const {
    return Utils::findFirst(itemsOf(cell), [&](MenuItem* item) { return item->getBoundingBox().contains(point); });
}

bool YkTableView::onTouchBegan(const Touch& touch) {
    if (!TableView::onTouchBegan(touch)) return false;
    forgetPress();
    // A second finger records no press, and the first one's has just been forgotten, so neither
    // release chooses anything.
    if (getTouchCount() == 1) m_touchedCell = getCellAt(touch.location);
    if (m_touchedCell)
        m_touchedItem = menuItemFromPoint(m_touchedCell->convertToNodeSpace(touch.location), m_touchedCell);
    if (m_touchedItem) m_touchedItem->setSelected(true);
    return true;
}

void YkTableView::onTouchMoved(const Touch& touch) {
    TableView::onTouchMoved(touch);
    // Once the press is forgotten, letting go can still turn a page but no longer chooses a row.
    if (isDragging()) forgetPress();
}

void YkTableView::onTouchEnded(const Touch& touch) {
    if (!isVisibleInTree()) return onTouchCancelled(touch);
    // Held locally, because forgetPress clears the members and the hooks called below may drop the
    // cell or its button.
    const Ref<TableViewCell> cell = m_touchedCell;
    const Ref<MenuItem> item = m_touchedItem;
    forgetPress();

    if (!cell) {
        turnPageIfPulledOut();
    } else if (cell->getIndex() != TableViewCell::kNoIndex) {
        if (getWorldBoundingBox().contains(touch.location)) touchCallback(cell);
        if (item) releaseItem(item, touch);
    }
    // Comes last, so the page check above reads the offset as the finger left it, before the base
    // acts on the release.
    TableView::onTouchEnded(touch);
}

void YkTableView::onTouchCancelled(const Touch& touch) {
    TableView::onTouchCancelled(touch);
    forgetPress();
}

void YkTableView::onTouchesDropped() {
    TableView::onTouchesDropped();
    forgetPress();
}

void YkTableView::forgetPress() {
    if (m_touchedItem) m_touchedItem->setSelected(false);
    m_touchedItem = nullptr;
    m_touchedCell = nullptr;
}

void YkTableView::releaseItem(MenuItem* item, const Touch& touch) {
    if (item->containsWorldPoint(touch.location)) chooseItem(item);
    // Recorded after chooseItem, which compares with the tap before; recorded earlier, each tap
    // would count as a double one. A release outside the button is recorded too.
    m_lastTouchedItem = item;
    m_lastTouchTime = Utils::currentTimeMillis();
}

void YkTableView::chooseItem(MenuItem* item) {
    if (m_maximumChecked > 0) {
        Object* object = objectAt(indexFor(item));
        if (!object) return;
        // With a maximum of 3 and three checked, a fourth object is refused but a checked one may
        // be tapped again. With a maximum of 1 the new choice replaces the old in touchCallback.
        // Worked out before the double tap hook, which may change the checked list.
        const bool mayBeChosen = isChecked(object) || m_maximumChecked == 1 || std::ssize(m_checked) < m_maximumChecked;
        if (m_lastTouchedItem == item && Utils::currentTimeMillis() - m_lastTouchTime <= kDoubleTapMillis) {
            doubleTouchChildCallback(object);
        }
        if (!mayBeChosen) return;
    }
    item->activate();
    touchCallback(item);
}

void YkTableView::touchCallback(Node* node) {
    Object* object = objectAt(indexFor(node));
    if (!object) return;
    // A checked object stays checked when tapped again; taking it off the list is left to the
    // hook.
    if (!isChecked(object)) {
        if (m_maximumChecked == 1) m_checked.clear();
        m_checked.emplace_back(object);
    }
    if (!s_commonClickSoundFileName.empty()) Yk::sharedYk()->playSound(s_commonClickSoundFileName, false);
    touchChildCallback(node, object);
    // After the hook, so that the cells also show what it changed.
    if (m_maximumChecked > 0) refreshAllCells();
}

// At rest, a list taller than the view has offsets from view minus content, first row at the top,
// up to 0. For 300 and 500 that is -200 to 0: 40 turns to the next page, -230 to the previous. A
// list shorter than the view rests at the positive difference, hence the max.
void YkTableView::turnPageIfPulledOut() {
    const float atFirstRow = getViewSize().height - getContentSize().height;
    const float y = getContentOffset().y;
    if (y > std::max(0.0f, atFirstRow)) {
        pageDown();
    } else if (y < atFirstRow) {
        pageUp();
    }
}

// Scrolling, and what shows it

void YkTableView::onScrolled() {
    // Each movement refills the count while the timer keeps its own beat: a movement just before a
    // tick counts for about half a second more, one just after it for about a second.
    m_scrollTick = kTicksWhileScrolling;
    if (!isScheduled(&YkTableView::doScrollTick)) {
        schedule(&YkTableView::doScrollTick, kScrollTickSeconds);
        // Cells are refilled when scrolling starts and again when it ends, so their look may
        // depend on isScrolling.
        refreshAllCells();
    }
    if (getCellCount() == 0) return;
    refreshBorder();
    moveScrollBars();
    TableView::onScrolled();
}

void YkTableView::doScrollTick() {
    if (--m_scrollTick > 0) return;
    unschedule(&YkTableView::doScrollTick);
    refreshAllCells();
}

Rect YkTableView::getVisibleRegion() const {
    return Utils::getVisibleRegion(this);
}

void YkTableView::setVisible(bool visible) {
    TableView::setVisible(visible);
    // The edge images and bars are children of the layout parent, not of the table, so hiding the
    // table does not hide them.
    refreshBorder();
    refreshScrollBar();
}

void YkTableView::createBorder(const std::string& upperImage, const std::string& lowerImage) {
    constexpr float kHeight = 0.04f;
    const Size parent = m_layoutParent->getContentSize();
    const Rect box = getBoundingBox();
    const auto addBorder = [&](Ref<YkSprite>& border, const std::string& image, float y) {
        if (border) border->removeFromParent();
        border = YkSprite::create(image, {box.centre().x / parent.width, y, box.width / parent.width, kHeight},
                                  m_layoutParent);
        border->setZOrder(1);
    };
    // The y of a sprite is its centre, hence the half height. With a parent 1000 high and a box
    // top at 799, the strip is centred at 0.78 and ends at 0.80, one point above the table.
    addBorder(m_upperBorder, upperImage, (box.top() + 1) / parent.height - kHeight / 2);
    addBorder(m_lowerBorder, lowerImage, (box.y - 1) / parent.height + kHeight / 2);
    refreshBorder();
}

void YkTableView::refreshBorder() {
    // Both images are made together, so testing one is enough.
    if (!m_upperBorder) return;
    const bool hasRows = isVisible() && !m_data.empty();
    // Cutting off fractions keeps an image hidden while less than one point lies beyond the edge.
    const float hiddenBelow = std::trunc(-getContentOffset().y);
    m_lowerBorder->setVisible(hasRows && hiddenBelow > 0);
    m_upperBorder->setVisible(hasRows && hiddenBelow < std::trunc(getContentSize().height - getViewSize().height));
}

void YkTableView::createScrollBar(const std::string& imageName, float thickness) {
    const Size parent = m_layoutParent->getContentSize();
    const Size view = getViewSize();
    const Size content = getContentSize();
    const auto addBar = [&](Ref<YkScrollBarSprite>& bar, const Rect& rect, float visible, float total, bool across) {
        if (bar) bar->removeFromParent();
        bar = YkScrollBarSprite::create(imageName, rect, visible, total, m_layoutParent, across);
        bar->setZOrder(getZOrder() + 1);
    };
    if (getDirection() != ScrollDirection::Vertical) {
        const Rect rect{getPositionX() / parent.width, thickness, 0.95f * view.width / parent.width, thickness};
        addBar(m_horizontalBar, rect, view.width, content.width, true);
    }
    if (getDirection() != ScrollDirection::Horizontal) {
        // Placed against the parent's right edge, not the table's: a thickness of 0.02 centres the
        // bar at 0.984, so it covers 0.974 to 0.994 of the width.
        const Rect rect{1 - 0.8f * thickness, getPositionY() / parent.height, thickness,
                        0.95f * view.height / parent.height};
        addBar(m_verticalBar, rect, view.height, content.height, false);
    }
    refreshScrollBar();
}

void YkTableView::refreshScrollBar() {
    const auto refresh = [this](YkScrollBarSprite* bar, float visibleLength, float totalLength) {
        if (!bar) return;
        bar->refresh(visibleLength, totalLength);
        // Follows the bar's own refresh, so that a hidden table's bar ends up hidden whatever that
        // decides.
        if (!isVisible()) bar->setVisible(false);
    };
    refresh(m_horizontalBar, getViewSize().width, getContentSize().width);
    refresh(m_verticalBar, getViewSize().height, getContentSize().height);
    moveScrollBars();
}

void YkTableView::moveScrollBars() {
    // With a view of 300 and a content of 500, an offset of -50 gives 50 / 200 = 0.25. It is 0 at
    // the left or bottom end, 1 at the other, and outside that range while the list is pulled too
    // far.
    const auto fraction = [](float offset, float travel) { return travel > 0 ? -offset / travel : 0; };
    const Point position{fraction(getContentOffset().x, getContentSize().width - getViewSize().width),
                         fraction(getContentOffset().y, getContentSize().height - getViewSize().height)};
    for (YkScrollBarSprite* bar : {m_horizontalBar.get(), m_verticalBar.get()}) {
        if (bar && bar->isVisible()) bar->scroll(position);
    }
}
