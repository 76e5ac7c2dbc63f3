#pragma once
/// What the tests of the world map do again and again, and the cells of the stand-in's kingdom.

#include "support/Game.h"
#include "support/MapReplies.h"
#include "support/Refusals.h"

class WorldMap;

constexpr int kMapQuery = 40601;

constexpr Cell kHome{301, 298};
constexpr Cell kWonder{300, 300};
constexpr Cell kFarm{301, 299};
constexpr Cell kFoodLair{302, 298};
constexpr Cell kHonorLair{301, 296};
constexpr Cell kHighLair{301, 295};
constexpr Cell kVacant{300, 299};
constexpr Cell kAllyCity{301, 297};
constexpr Cell kHostileCity{301, 300};
constexpr Cell kHostileCamp{302, 299};
constexpr Cell kCaptivesCity{302, 301};

/// From the city.
void enterMap(Game& game);

/// A developed player on the world map.
struct MapGame : Game {
    explicit MapGame(std::function<void(StandIn&)> prepare = nullptr)
        : Game(Start::City, {.developed = true, .prepare = std::move(prepare)}) {
        enterMap(*this);
    }
};

WorldMap& mapWindow();
Cell centerCell();
/// Where the middle of the cell is on the screen.
Point screenPointOf(const Game& game, Cell cell);
void tapCell(Game& game, Cell cell);
/// What the map shows on a cell, by frame name.
bool showsOn(const Game& game, Cell cell, const char* frame);
void searchFor(Game& game, Cell cell);
/// In the troop selection: all the troops that fit.
void launchAll(Game& game);
/// Opens the slots of the rally that an ally is gathering.
void openAllyRally(Game& game);
