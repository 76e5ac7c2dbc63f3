/*
 * Lists the world map's screens as named steps, each a function that takes a game and leads it to
 * one screen, where it stops. Two builders turn plain data into such steps: they run a server
 * command if one is given, enter the map and then tap their targets in order. Screens that need
 * scrolling, waiting or a launched army have functions of their own. Building the list only
 * creates the functions; no game is touched until a step is called.
 */
#include "support/Tour.h"

#include "worldmap/MapGame.h"

namespace {

using Step = std::function<void(Game&)>;

/// Enters the map after a command to the stand-in, if there is one, and taps the targets.
Step onMap(const char* command, std::vector<Target> taps) {
    // The step runs long after this call has returned, so it copies what it needs. Of the command
    // only the pointer is copied, so the text must live as long as the step; string literals do.
    return [=](Game& game) {
        // The command comes before the map is entered, so the map opens with its effect already in
        // place.
        if (command) game.server().run(command);
        game.settle();
        enterMap(game);
        for (const Target& target : taps) game.tap(target);
    };
}

// Like onMap, but a cell is tapped first, and the targets then lie in what that tap opens.
Step atCell(Cell cell, std::vector<Target> taps = {}, const char* command = nullptr) {
    return [=](Game& game) {
        // Passing no targets makes onMap do only the command and the entry, since the cell has to
        // be tapped before the rest.
        onMap(command, {})(game);
        tapCell(game, cell);
        for (const Target& target : taps) game.tap(target);
    };
}

void march(Game& game) {
    atCell({300, 295}, {"harvest"})(game);
    launchAll(game);
    game.tap("button_wait.png");
    game.server().run("chat", "alliance", "Aldric", "Rally at dusk!");
    // Time passes last, so that the march and the chat line have both had a chance to show.
    game.advance(2s);
}

void listBookmarks(Game& game) {
    // A bookmark is saved first, because the list would otherwise lack the entry to be shown.
    atCell(kFarm, {"save", "ok", "button_close.png", "tag_bookmark.png"})(game);
    game.advance(2s);
}

void unlockSlot(Game& game) {
    openAllyRally(game);
    game.scrollTo("unlock");
    // Stops at the choice of whom the slot is for, before anything is unlocked.
    game.tap(Target("unlock").nth(0));
}

const Tour
    kTour("worldmap",
          {
              {"map", march},
              {"full_screen", onMap(nullptr, {"tag_full_screen.png"})},
              {"search", onMap(nullptr, {"tag_search_coord.png"})},
              {"city", atCell(kCaptivesCity)},
              {"scout_question", atCell(kHostileCity, {"recon_city"})},
              {"camp", atCell(kHostileCamp)},
              {"site", atCell(kFarm)},
              {"lair", atCell(kFoodLair)},
              {"vacant", atCell(kVacant)},
              {"save", atCell(kFarm, {"save"})},
              {"bookmarks", listBookmarks},
              {"rally_option", atCell(kHostileCity, {"attack_city"})},
              {"troops", atCell(kFarm, {"harvest", Target("max").near("launch_attack")})},
              {"wonder", atCell(kWonder, {}, "king")},
              {"titles", atCell(kWonder, {"player_title"})},
              {"title", atCell(kWonder, {"player_title", Target("detail").nth(1)})},
              {"wonder_enemies", atCell(kWonder, {"enemy_army"})},
              {"garrison", atCell(kWonder, {"garrison"})},
              {"rally_slots", openAllyRally},
              {"unlock_slot", unlockSlot},
              {"armies", onMap("lair", {"tag_army_normal.png"})},
              {"enemy_armies", onMap("attack", {"tag_army_normal.png", "enemy_troop"})},
              {"army_option", onMap("lair", {"tag_army_normal.png", "bg_army_status_attack_lair.png"})},
              {"army_detail", onMap("lair", {"tag_army_normal.png", "bg_army_status_attack_lair.png", "detail"})},
          });

} // namespace
