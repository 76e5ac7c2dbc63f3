#pragma once
/// One finger on the screen, in world coordinates.

#include "engine/core/Geometry.h"

#include <cmath>

struct Touch {
    int id = 0;
    Point location;
    Point previous; ///< Where the event before this one found it.
    Point start;    ///< Where it went down.

    /// Whether it is now too far from its start to be a tap: ten points, counted in whole points along both axes.
    bool hasLeftStart() const {
        return std::trunc(std::abs(location.x - start.x)) + std::trunc(std::abs(location.y - start.y)) >= 10;
    }
};

/// Whether a touch that a node claims is still offered to the listeners behind it.
enum class TouchMode { Swallow, Share };
