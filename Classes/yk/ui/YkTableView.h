#pragma once
/// A list or grid over an array of objects. A screen derives from YkTableViewOf<Row> and overrides the cell hooks.

#include "engine/widgets/MenuItem.h"
#include "engine/widgets/TableView.h"

#include <cstdint>
#include <string>
#include <vector>

class YkScrollBarSprite;
class YkSprite;

/// The buttons of one cell that the table itself handles, one for each column.
using YkCellItems = std::vector<Ref<MenuItem>>;

/// A node that stands for an object, be it a cell or a button, has the tag: table's tag + 1 + the object's index.
/// Set the table's own tag before its data.
class YkTableView : public TableView {
public:
    using DataArray = std::vector<Ref<Object>>;

    /// Played when a row or one of its buttons is chosen; empty is silence.
    static inline std::string s_commonClickSoundFileName;

    YkTableView();

    /// Places the table for `parent`, but does not add it. `maximumChecked` is 1 for a single choice, n for at most n
    /// checked objects, and 0 to take every tap, with no double taps and no refresh.
    bool init(const Rect& rect, float cellsInView, Node* parent, int maximumChecked = 1, int columns = 1,
              ScrollDirection direction = ScrollDirection::Vertical, FillOrder fillOrder = FillOrder::TopDown);
    using TableView::init;

    /// The table keeps a copy of the list: it sees a later change of the caller's only when that is set again, and
    /// removing a cell takes the object out of the copy alone.
    void setDataArray(DataArray objects, bool reload = true);
    template <class T>
    void setDataArray(const std::vector<Ref<T>>& objects, bool reload = true) {
        setDataArray(DataArray(objects.begin(), objects.end()), reload);
    }
    const DataArray& getDataArray() const { return m_data; }
    /// -1 when the object is not in the data array.
    int indexOf(const Object* object) const;

    void setCheckedDataArray(DataArray objects, bool reload = true);
    template <class T>
    void setCheckedDataArray(const std::vector<Ref<T>>& objects, bool reload = true) {
        setCheckedDataArray(DataArray(objects.begin(), objects.end()), reload);
    }
    const DataArray& getCheckedDataArray() const { return m_checked; }
    bool isChecked(const Object* object) const;

    /// Fills the cells in view again, where they are.
    void refreshAllCells();
    /// Makes room for an object that is already in the data array (set without reloading); the rows in view stay put.
    void insertCellAtIndex(int index);
    /// Takes the object out of the data array and closes the gap. A row that is not in view is left alone.
    void removeCellAtIndex(int index);
    void removeCellByData(const Object* object) { removeCellAtIndex(indexOf(object)); }
    /// Centres the cell of the object's index, counted from the left or the bottom.
    void ensureVisible(const Object* object);

    /// Images along the top and the bottom edge, each shown while rows lie beyond it.
    void createBorder(const std::string& upperImage, const std::string& lowerImage);
    void refreshBorder();
    /// `thickness` is a fraction of the parent.
    void createScrollBar(const std::string& imageName, float thickness);
    void refreshScrollBar();

    /// True from a movement until half a second to a second after the last.
    bool isScrolling() const { return m_scrollTick > 0; }
    /// The first of the cell's registered items at a point of the cell's space, or null.
    MenuItem* menuItemFromPoint(const Point& point, const TableViewCell* cell) const;
    /// For YkMenu::setVisibleRegion, on menus inside cells that the table does not handle.
    Rect getVisibleRegion() const;

    int getColumn() const { return m_columns; }
    void setColumn(int columns) { m_columns = columns; }
    int getPriority() const { return getTouchPriority(); }
    void setPriority(int priority) { setTouchPriority(priority); }

    void setVisible(bool visible) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onTouchesDropped() override;

protected:
    /// Builds a new cell's nodes, once. Buttons appended to `items` must have no parent: the table adds them.
    virtual void initCell(TableViewCell* /*cell*/, YkCellItems& /*items*/) {}
    /// Fills a cell of a table with one column and no registered items.
    virtual void updateCellSelf(TableViewCell* /*cell*/, Object* /*object*/) {}
    /// Fills one column of any other cell. The object is null past the end of the data.
    virtual void updateCellChild(TableViewCell* /*cell*/, Object* /*object*/, int /*column*/,
                                 const YkCellItems& /*items*/) {}
    /// An object has been chosen through its cell or its button.
    virtual void touchChildCallback(Node* /*node*/, Object* /*object*/) {}
    /// The second tap on one button within 300 ms, just before that tap's `touchChildCallback`.
    virtual void doubleTouchChildCallback(Object* /*object*/) {}
    /// The list was let go beyond its first row.
    virtual void pageUp() {}
    /// The list was let go beyond its last row.
    virtual void pageDown() {}

    virtual void updateCell(int index, TableViewCell* cell);
    /// Chooses the object that the node stands for.
    virtual void touchCallback(Node* node);

    Size getCellSize() const override;
    int getCellCount() const override;
    /// Null outside the data.
    Object* objectAt(int index) const;

private:
    TableViewCell* cellAtIndex(int index) override;
    void onScrolled() override;

    TableViewCell* createCell();
    int indexFor(const Node* node) const { return node->getTag() - getTag() - 1; }
    int tagFor(int index) const { return getTag() + 1 + index; }

    void forgetPress();
    void releaseItem(MenuItem* item, const Touch& touch);
    void chooseItem(MenuItem* item);
    void turnPageIfPulledOut();

    void doScrollTick();
    void moveScrollBars();
    void closeGap(float oldHeight);

    DataArray m_data;
    DataArray m_checked;
    float m_cellsInView = 0;
    int m_columns = 0;
    int m_maximumChecked = 1;
    int m_scrollTick = 0;

    Ref<TableViewCell> m_touchedCell;
    Ref<MenuItem> m_touchedItem;
    Ref<MenuItem> m_lastTouchedItem;
    std::int64_t m_lastTouchTime = 0;

    Node* m_layoutParent = nullptr; ///< Takes the edge images and scroll bars, even before it takes the table.
    Ref<YkSprite> m_upperBorder;
    Ref<YkSprite> m_lowerBorder;
    Ref<YkScrollBarSprite> m_horizontalBar;
    Ref<YkScrollBarSprite> m_verticalBar;
};

/// A table whose objects are all of one class, which its hooks receive as such.
template <class Row>
class YkTableViewOf : public YkTableView {
public:
    void setDataArray(const std::vector<Ref<Row>>& rows, bool reload = true) {
        YkTableView::setDataArray(rows, reload);
    }
    void setCheckedDataArray(const std::vector<Ref<Row>>& rows, bool reload = true) {
        YkTableView::setCheckedDataArray(rows, reload);
    }

    std::vector<Ref<Row>> getRows() const { return asRows(getDataArray()); }
    std::vector<Ref<Row>> getCheckedRows() const { return asRows(getCheckedDataArray()); }

protected:
    virtual void updateCellSelf(TableViewCell* /*cell*/, Row* /*row*/) {}
    virtual void updateCellChild(TableViewCell* /*cell*/, Row* /*row*/, int /*column*/, const YkCellItems& /*items*/) {}
    virtual void touchChildCallback(Node* /*node*/, Row* /*row*/) {}
    virtual void doubleTouchChildCallback(Row* /*row*/) {}

private:
    static Row* asRow(Object* object) { return static_cast<Row*>(object); }
    static std::vector<Ref<Row>> asRows(const DataArray& objects) {
        std::vector<Ref<Row>> rows;
        for (Object* object : objects) rows.emplace_back(asRow(object));
        return rows;
    }

    void updateCellSelf(TableViewCell* cell, Object* object) final { updateCellSelf(cell, asRow(object)); }
    void updateCellChild(TableViewCell* cell, Object* object, int column, const YkCellItems& items) final {
        updateCellChild(cell, asRow(object), column, items);
    }
    void touchChildCallback(Node* node, Object* object) final { touchChildCallback(node, asRow(object)); }
    void doubleTouchChildCallback(Object* object) final { doubleTouchChildCallback(asRow(object)); }
};
