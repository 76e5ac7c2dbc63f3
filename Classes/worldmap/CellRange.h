#pragma once

#include "engine/core/Geometry.h"

#include <cmath>

/// A block of world cells, its last row and column included.
struct CellRange {
    int firstRow = 0;
    int lastRow = -1;
    int firstColumn = 0;
    int lastColumn = -1;

    bool contains(int row, int column) const {
        return row >= firstRow && row <= lastRow && column >= firstColumn && column <= lastColumn;
    }
    /// For a place between cells, whose x is the column and y the row.
    bool contains(Point place) const {
        const double row = std::trunc(place.y);
        const double column = std::trunc(place.x);
        return row >= firstRow && row <= lastRow && column >= firstColumn && column <= lastColumn;
    }
};
