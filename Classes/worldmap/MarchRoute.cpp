/*
 * Turns a march into a straight leg between two cells and cuts it down to the part of the world
 * that is laid out. legOf picks the ends by phase and gives nothing if one is missing.
 * clipToWindow narrows one Share by columns and then by rows, and turns what is left back into
 * places.
 */
#include "worldmap/MarchRoute.h"

#include "data/Arithmetic.h"
#include "data/player/Player.h"
#include "data/worldmap/WorldMap.h"

namespace {

std::optional<Point> placeOf(int row, int column) {
    if (row < 0 || column < 0) return std::nullopt;
    return Point(static_cast<float>(column), static_cast<float>(row));
}

/// A share of a leg, from 0 at its start to 1 at its end.
struct Share {
    double first = 0;
    double last = 1;

    /// Keeps what lies between two parallel sides. False if that is nothing.
    bool narrow(double from, double to, double low, double high) {
        if (from == to) return from >= low && from <= high;
        const double atLow = (low - from) / (to - from);
        const double atHigh = (high - from) / (to - from);
        first = std::max(first, std::min(atLow, atHigh));
        last = std::min(last, std::max(atLow, atHigh));
        return first <= last;
    }
};

} // namespace

Ref<WorldMapCoord> cellAt(Point place) {
    // The cast drops the fraction, so 7.9 lies in cell 7.
    const auto whole = [](float position) { return saturatedInt(static_cast<int64_t>(position)); };
    return makeRef<WorldMapCoord>(whole(place.y), whole(place.x));
}

std::optional<MarchLeg> legOf(const PendingOrderTroopMarch* march, MarchPhase phase) {
    const Player* owner = march->getPlayer();
    const auto destination = placeOf(march->getDestinationRow(), march->getDestinationColumn());
    if (phase == MarchPhase::Done || !owner || !destination) return std::nullopt;

    // The way home ends at the owner's own position, which need not be the march's source.
    if (phase == MarchPhase::Returning) {
        const auto home = placeOf(owner->getPositionRow(), owner->getPositionColumn());
        return home ? std::optional(MarchLeg{*destination, *home}) : std::nullopt;
    }
    const auto source = placeOf(march->getSourceRow(), march->getSourceColumn());
    return source ? std::optional(MarchLeg{*source, *destination}) : std::nullopt;
}

std::optional<MarchLeg> clipToWindow(const MarchLeg& leg, const WorldMap& window) {
    const double left = window.getScrollColumnMin();
    const double top = window.getScrollRowMin();
    Share inside;
    if (!inside.narrow(leg.from.x, leg.to.x, left, left + window.getColumnCount())
        || !inside.narrow(leg.from.y, leg.to.y, top, top + window.getRowCount()))
        return std::nullopt;

    const auto placeAt = [&](double share) {
        return Point(static_cast<float>(std::lerp(leg.from.x, leg.to.x, share)),
                     static_cast<float>(std::lerp(leg.from.y, leg.to.y, share)));
    };
    return MarchLeg{placeAt(inside.first), placeAt(inside.last)};
}
