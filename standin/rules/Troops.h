#pragma once
/// A player's troops, and the troop lists that marches, level runs and the hospital are asked with.

#include "standin/core/Tables.h"
#include "standin/core/Wire.h"
#include "standin/state/Player.h"

namespace standin {

/// A request's entries for the same troop are added up.
void read(Reader& in, TroopCounts& troops);

inline bool isTrap(const Element& troop) {
    return troop.text("type") == "defence";
}
bool isUnlocked(const Player& player, const Element& troop);

Amount totalOf(const TroopCounts& troops);
/// What they are worth in a fight under that leader.
Amount strengthOf(const Player& leader, const TroopCounts& troops);
/// Whether all of these are at home and able to march, which traps are not.
bool hasTroops(const Player& player, const TroopCounts& troops);
/// Counts them as away from home.
void dispatch(Player& player, const TroopCounts& troops);

void writeTroop(Writer& out, const Player& player, int troopId);
/// A record for every troop of the table, held or not.
void writeTroops(Writer& out, const Player& player);
void pushTroops(const Player& player);
/// The tail of Reason::NotFound after a troop list: the id of the troop that is short, then its record.
void writeMissingTroop(Writer& out, const Player& player, const TroopCounts& troops);

} // namespace standin
