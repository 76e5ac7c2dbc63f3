/*
 * Turns cells of the map into taps and checks on the screen, and bundles the steps that the map
 * tests repeat. The helpers act through what a player sees, so they expect the map, or the popup
 * they tap in, to be open already; enterMap opens the map and waits until its tools are there.
 */
#include "worldmap/MapGame.h"

#include "shell/Requests.h"
#include "shell/Screens.h"
#include "support/FunctionBar.h"
#include "worldmap/WorldMapBackgroundContainer.h"
#include "worldmap/WorldMapMainLayer.h"
#include "yk/util/Utils.h"

#include <gtest/gtest.h>

void enterMap(Game& game) {
    game.tap("button_map.png");
    game.waitFor("tag_self_city.png");
}

WorldMap& mapWindow() {
    return *screens::currentWorldMap();
}

Cell centerCell() {
    const WorldMapMainLayer* scene = WorldMapMainLayer::current();
    return {scene->getCenterRow(), scene->getCenterColumn()};
}

Point screenPointOf(const Game& game, Cell cell) {
    const auto* container = game.find<WorldMapBackgroundContainer>();
    // A Cell holds the row first, but the point takes the column as x: kFarm {301, 299} becomes
    // (299, 301).
    return container->convertToWorldSpace(
        container->pointOf({static_cast<float>(cell.column), static_cast<float>(cell.row)}));
}

void tapCell(Game& game, Cell cell) {
    game.tapAt(screenPointOf(game, cell) + Point(50, 50)); // an army may stand in the middle
}

bool showsOn(const Game& game, Cell cell, const char* frame) {
    const Point middle = screenPointOf(game, cell);
    return std::ranges::any_of(game.findAll(frame), [&](const Node* picture) {
        // Less than two units off still counts as the same place.
        return (picture->getWorldBoundingBox().centre() - middle).length() < 2;
    });
}

void searchFor(Game& game, Cell cell) {
    game.tap("tag_search_coord.png");
    game.tap(Target("bg_text_8.png").nth(0));
    // The first box is for the column, so {50, 500} is typed as 500 and then 50.
    game.type(std::to_string(cell.column));
    game.tap(Target("bg_text_8.png").nth(1));
    game.type(std::to_string(cell.row));
    game.tap("ok");
}

void launchAll(Game& game) {
    game.tap(Target("max").near("launch_attack"));
    game.tap("launch_attack");
}

void openAllyRally(Game& game) {
    openFunction(game, "alliance");
    game.tap("war");
    game.scrollTo("bg_rally_duration_none.png");
    game.tap("bg_rally_duration_none.png");
}
