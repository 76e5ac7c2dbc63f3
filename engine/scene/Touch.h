#pragma once
/// One finger on the screen, in world coordinates.

#include "engine/core/Geometry.h"

struct Touch {
    int id = 0;
    Point location;
    Point previous; ///< Where the event before this one found it.
    Point start;    ///< Where it went down.
};

/// Whether a touch that a node claims is still offered to the listeners behind it.
enum class TouchMode { Swallow, Share };
