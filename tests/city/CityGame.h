#pragma once
/// What the tests of the city do again and again.

#include "data/city/BuildingId.h"
#include "support/Game.h"

class BuildingSprite;

BuildingSprite* findBuilding(const Game& game, BuildingId id);
/// Scrolls the city to the building, built or not, and taps it.
void tapBuilding(Game& game, BuildingId id);

/// The same and then some taps, as a step to run later.
std::function<void(Game&)> opening(BuildingId building, std::vector<Target> taps = {});
/// Drags the slider's thumb to that share of its track.
void slideTo(Game& game, float share);

/// Of scripted players, two of whom ask for help.
inline void joinAlliance(StandIn& server) {
    server.run("alliance", "member");
}

inline void setBuilding(StandIn& server, BuildingId id, int level) {
    server.setBuilding(static_cast<int>(id), level);
}
