#pragma once
/// The client's window on the world: the cells around the area in view, and the marches that cross them.

#include "data/worldmap/WorldMapItem.h"
#include "engine/core/Object.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class PendingOrderTroopMarch;

/// Rows and columns are world positions throughout.
class WorldMap final : public Object {
public:
    /// The window takes its size from `GameData`; its cells are null until the first reply.
    WorldMap();

    /// Reads a map query's reply. The sender has set the data origin to the window that it asked for.
    void decode(YkSocketBuffer* buffer);

    /// Null outside the window.
    WorldMapItem* getItem(int row, int column) const;
    /// Does nothing outside the window.
    void setItem(int row, int column, WorldMapItem* item);
    /// Makes every cell vacant land.
    void resetAllItems();
    /// Forgets which cells and marches have a sprite.
    void hideAllItems();

    /// The origin of the window that shows this row or column.
    int row2BaseRow(int row) const;
    int column2BaseColumn(int column) const;
    /// Prepares a new window for a query around that cell, which the scene will open on.
    void centerOn(int row, int column);

    std::vector<Ref<PendingOrderTroopMarch>>& getPendingTroopMarchArray() { return m_marches; }
    PendingOrderTroopMarch* getPendingOrderTroopMarch(int orderId, int64_t playerId) const;
    /// A march other than `excluded` that has reached that cell, whether or not the server has confirmed it.
    PendingOrderTroopMarch* getDoingTroopMarch(int row, int column, const PendingOrderTroopMarch* excluded) const;
    /// A march that is at work on that cell.
    PendingOrderTroopMarch* getBeginDoingTroopMarch(int row, int column) const;

    int getRowCount() const { return m_rowCount; }
    int getColumnCount() const { return m_columnCount; }

    /// The first cell of the data held.
    int getDataRowMin() const { return m_dataRowMin; }
    void setDataRowMin(int row) { m_dataRowMin = row; }
    int getDataColumnMin() const { return m_dataColumnMin; }
    void setDataColumnMin(int column) { m_dataColumnMin = column; }
    /// The first cell of the scene's layout.
    int getScrollRowMin() const { return m_scrollRowMin; }
    void setScrollRowMin(int row) { m_scrollRowMin = row; }
    int getScrollColumnMin() const { return m_scrollColumnMin; }
    void setScrollColumnMin(int column) { m_scrollColumnMin = column; }
    /// The cell that the scene opens on.
    int getInitialRow() const { return m_initialRow; }
    void setInitialRow(int row) { m_initialRow = row; }
    int getInitialColumn() const { return m_initialColumn; }
    void setInitialColumn(int column) { m_initialColumn = column; }

    /// The bounds of the world: from 0 to its size, both ways, until they are set.
    int getRowAllowMin() const { return m_rowAllowMin; }
    void setRowAllowMin(int row) { m_rowAllowMin = row; }
    int getRowAllowMax() const { return m_rowAllowMax; }
    void setRowAllowMax(int row) { m_rowAllowMax = row; }
    int getColumnAllowMin() const { return m_columnAllowMin; }
    void setColumnAllowMin(int column) { m_columnAllowMin = column; }
    int getColumnAllowMax() const { return m_columnAllowMax; }
    void setColumnAllowMax(int column) { m_columnAllowMax = column; }

private:
    std::optional<size_t> findCell(int row, int column) const;
    int getWindowOrigin(int position, int windowLength) const;

    int m_worldSize;
    int m_rowAllowMin = 0;
    int m_rowAllowMax = m_worldSize;
    int m_columnAllowMin = 0;
    int m_columnAllowMax = m_worldSize;
    int m_tileSize;
    int m_rowCount;
    int m_columnCount;
    int m_dataRowMin = -1;
    int m_dataColumnMin = -1;
    int m_scrollRowMin = -1;
    int m_scrollColumnMin = -1;
    int m_initialRow = -1;
    int m_initialColumn = -1;
    std::vector<Ref<WorldMapItem>> m_cells;
    std::vector<Ref<PendingOrderTroopMarch>> m_marches;
};
