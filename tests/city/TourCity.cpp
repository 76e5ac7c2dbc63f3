/*
 * Builds the table of named city scenes, each pairing a name with a function that takes a running
 * game and brings it to the view wanted. Most scenes are a single gesture in a lambda or the
 * callable that opening() returns, and those that need more steps are the functions above the
 * table. Some rows also state their start as Game::Start::City with an empty list; the others
 * leave both to the defaults.
 */
#include "city/CityGame.h"
#include "support/Tour.h"

namespace {

void openWorkers(Game& game) {
    tapBuilding(game, BuildingId::Farm);
    game.tap("tag_plus.png");
    // Nothing confirms the drag, so the scene ends with the slider moved and the change still
    // pending.
    game.drag("bar_thumb_0.png", {120, 0});
}

void startOrders(Game& game) {
    // Both spans, 40 seconds and an hour, are far longer than the two seconds advanced below.
    game.server().run("start-building", static_cast<int>(BuildingId::Farm), 40s);
    game.server().run("start-research", 1, 1h);
    game.advance(2s);
}

void starve(Game& game) {
    game.server().setTroop(201, 900'000);
    game.server().run("status", "food", 0);
    // Settling comes before the tap, so the farm is opened after the game has had its chance to
    // take in the server's changes.
    game.settle();
    tapBuilding(game, BuildingId::Farm);
}

const Tour kTour("city", {
                             {"newcomer", [](Game&) {}, Game::Start::City, {}},
                             {"overview", [](Game& game) { game.advance(2s); }},
                             {"west", [](Game& game) { game.drag(game.at(0.3f, 0.78f), game.at(0.7f, 0.78f)); }},
                             {"east", [](Game& game) { game.drag(game.at(0.7f, 0.78f), game.at(0.3f, 0.78f)); }},
                             {"news", [](Game& game) { game.tap("tag_news.png"); }},
                             {"orders", startOrders},
                             {"alliance_help", [](Game& game) { game.tap("tag_ally_help.png"); }},
                             {"build", opening(BuildingId::Farm), Game::Start::City, {}},
                             {"upgrade", opening(BuildingId::Stronghold, {"upgrade"})},
                             {"speed_up", opening(BuildingId::Marketplace, {"accelerate"})},
                             {"farm", opening(BuildingId::Farm)},
                             {"starving_farm", starve},
                             {"mine", opening(BuildingId::Mine)},
                             {"marketplace", opening(BuildingId::Marketplace)},
                             {"workers", openWorkers},
                             {"storage_house", opening(BuildingId::StorageHouse)},
                             {"stronghold", opening(BuildingId::Stronghold)},
                             {"troop_detail", opening(BuildingId::Stronghold, {Target("detail").nth(0)})},
                             {"food_detail", opening(BuildingId::Stronghold, {Target("detail").nth(1)})},
                         });

} // namespace
