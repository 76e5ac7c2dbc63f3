#pragma once

#include "data/orders/PendingOrderTroopMarch.h"
#include "data/worldmap/WorldMapCoord.h"
#include "engine/core/Geometry.h"

#include <optional>

class WorldMap;

/// A straight piece of a march's way. In both places x is the column and y the row.
struct MarchLeg {
    Point from;
    Point to;

    bool headsEast() const { return from.x < to.x; }
};

/// The cell that a place lies in.
Ref<WorldMapCoord> cellAt(Point place);

inline bool isAtTarget(MarchPhase phase) {
    return phase == MarchPhase::Waiting || phase == MarchPhase::Doing;
}

/// The way out until the march turns back, then the way home. None once it is over, or if an end is not a cell: a
/// march on the wonder has no destination.
std::optional<MarchLeg> legOf(const PendingOrderTroopMarch* march, MarchPhase phase);

/// What of the leg lies in the part of the world that is laid out.
std::optional<MarchLeg> clipToWindow(const MarchLeg& leg, const WorldMap& window);
