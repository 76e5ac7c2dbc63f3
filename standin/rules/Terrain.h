#pragma once
/// What stands on each cell. Sites follow from the map's seed, and only those that were touched are saved.

#include "standin/core/Wire.h"
#include "standin/state/Player.h"

namespace standin {

void read(Reader& in, Cell& cell);
inline Writer& writeCell(Writer& out, Cell cell) {
    return out.i32(cell.row).i32(cell.column);
}

int mapSize();
bool isOnMap(Cell cell);
/// The middle of the map.
Cell wonderCell();
/// Where the first person settles, within sight of the wonder.
Cell homeCell();
/// The screenful around the home cell, which is laid out by hand and left alone by the seed.
bool isNearHome(Cell cell);

Site resourceSite(int code, int level);
Site lairSite(int lairId, int level, int rewardIndex);
/// The site of that kind that shows on the cell now.
std::optional<Site> siteAt(Cell cell, CellKind kind);
void putSite(Cell cell, const Site& site);
/// It comes back, as good as new, after a while; a treasure does not.
void exhaustSite(Cell cell, Site site);

struct Occupant {
    CellKind kind = CellKind::Vacant;
    Player* owner = nullptr; ///< Of a city or a camp.
};
Occupant occupantOf(Cell cell);
/// A cell where a site is about to show counts as taken.
bool isVacant(Cell cell);
/// A vacant cell at random, as close to `centre` as there is one but not near the home cell.
std::optional<Cell> vacantCellNear(Cell centre);

/// The time for which a timed effect still runs.
Millis effectTimeLeft(const Player& player, const std::string& name);
/// The map item of an occupied cell, beginning with its kind.
void writeMapItem(Writer& out, Cell cell);

} // namespace standin
