/*
 * Names screens around gear, gems and items, each with a function that brings a Game there. Most
 * are built by opening or usingItem from a starting point and a list of taps; the others have
 * steps of their own.
 */
#include "items/GearGame.h"
#include "support/Tour.h"

namespace {

// The returned function runs later, so it keeps copies. Of the name only the pointer is copied,
// which is fine for string literals.
std::function<void(Game&)> opening(const char* function, std::vector<Target> taps = {}) {
    return [=](Game& game) {
        openFunction(game, function);
        for (const Target& target : taps) game.tap(target);
    };
}

std::function<void(Game&)> usingItem(const char* category, int itemId, std::vector<Target> taps = {}) {
    return [=](Game& game) {
        openItem(game, category, itemId);
        for (const Target& target : taps) game.tap(target);
    };
}

// Must stand above kTour: objects in one file are initialised from top to bottom, and the tour
// copies it.
const Target kSword("gear_10.png");

// The server gets its command before the taps, so it is in force when the enhancement is
// confirmed.
void enhance(Game& game) {
    game.server().run("enhance", 1);
    opening("gear", {kSword, "enhance", Target("gear_12.png"), "ok"})(game);
}

void buyGem(Game& game) {
    game.tap("tag_gem_merchant.png");
    game.tap("tag_sale_off_70.png");
    game.advance(3s);
}

// Several stops continue one another: gear_chance is gear_materials with one more tap. Each starts
// again from "gear".
const Tour kTour("items", {
                              {"gear_list", opening("gear")},
                              {"gear_detail", opening("gear", {kSword})},
                              {"gear_materials", opening("gear", {kSword, "enhance"})},
                              {"gear_chance", opening("gear", {kSword, "enhance", "gear_12.png"})},
                              {"gear_enhanced", enhance},
                              {"gem_choice", opening("gear", {kSword, "embed_gem", "bg_item_5102.png"})},
                              {"forge", opening("forge", {"gear_craft_21.png"})},
                              {"forged", opening("forge", {"gear_craft_10.png", "forge"})},
                              {"gem_merchant", buyGem},
                              {"inventory", usingItem("war", 1000)},
                              {"book_amount", usingItem("special", 3900, {"use"})},
                              {"treasure_map", usingItem("special", 4300, {"use"})},
                              {"boosts", [](Game& game) { game.tap("button_up.png"); }},
                          });

} // namespace
