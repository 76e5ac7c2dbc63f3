#pragma once
/// A scroll view over a list of equal cells, of which only those in view exist.

#include "engine/widgets/ScrollView.h"

#include <vector>

enum class FillOrder { TopDown = 0, BottomUp = 1 };

/// Anchored at (0, 0). It keeps its children while it waits to be used again.
class TableViewCell : public Node {
public:
    static constexpr int kNoIndex = -1;

    /// kNoIndex while the cell is not in use.
    int getIndex() const { return m_index; }

private:
    friend class TableView;
    int m_index = kNoIndex;
};

/// A subclass is the data source. Cells run from the left in a horizontal table, otherwise in the fill order.
class TableView : public ScrollView {
public:
    TableView();

    void setFillOrder(FillOrder order) { m_fillOrder = order; }
    FillOrder getFillOrder() const { return m_fillOrder; }

    /// Recycles all cells and fills the view again. It stays as far from cell 0 as it was, within the limits.
    void reloadData();
    /// Has the data source fill the cell of that index. One in use is handed over as it is, and stays on stage.
    void updateCellAtIndex(int index);

    /// In ascending order of index.
    const std::vector<Ref<TableViewCell>>& getUsedCells() const { return m_usedCells; }
    /// Null unless that index is in view.
    TableViewCell* getCell(int index) const;
    TableViewCell* getCellAt(const Point& worldPoint) const;

protected:
    virtual int getCellCount() const = 0;
    virtual Size getCellSize() const = 0;
    /// Fills the cell that `dequeueCell` gives, or a new one when it gives none.
    virtual TableViewCell* cellAtIndex(int index) = 0;
    virtual void cellWillRecycle(TableViewCell* /*cell*/) {}

    TableViewCell* dequeueCell();
    void recycleAllCells();
    /// Sizes the container for the present number of cells. It leaves the offset and the cells alone.
    void updateContentSize();
    /// Recycles the cells that have left the view and asks for those that have come into it.
    void layOutCells();
    void onScrolled() override;

private:
    bool isHorizontal() const { return getDirection() == ScrollDirection::Horizontal; }
    bool fillsFromTop() const { return !isHorizontal() && m_fillOrder == FillOrder::TopDown; }
    float cellsFromStart(const Point& containerPoint) const;
    Point positionOf(int index) const;
    void recycle(Ref<TableViewCell> cell);

    std::vector<Ref<TableViewCell>> m_usedCells;
    std::vector<Ref<TableViewCell>> m_freeCells;
    Ref<TableViewCell> m_cellToRefresh;
    FillOrder m_fillOrder = FillOrder::TopDown;
};
