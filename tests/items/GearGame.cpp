/*
 * Shared steps for tests about items and gear: open an item, get a piece of gear from the server,
 * find its card, and check that a refusal changes nothing. They drive the game through taps and
 * drags and report failures as test expectations.
 */
#include "items/GearGame.h"

#include "data/items/GearData.h"
#include "data/player/Player.h"
#include "items/gear/GearSprite.h"

#include <gtest/gtest.h>

void openItem(Game& game, const char* category, int itemId) {
    const std::string picture = "bg_item_" + std::to_string(itemId) + ".png";
    // Opens the inventory only when no popup is open, so several items can be opened in a row.
    if (game.popups().empty()) openFunction(game, "inventory");
    if (game.canTap(category)) game.tap(category);
    game.tap(Target(picture).near("bg_button_5.png"));
}

int giveGear(Game& game, int gearId, int quality) {
    // The server command answers with the new gear's id as text; std::stoi throws if it isn't a
    // number.
    const int id = std::stoi(game.server().run("gear", gearId, quality));
    game.settle();
    return id;
}

void tapCard(Game& game, int gearDataId) {
    const auto cardInView = [&]() -> Node* {
        for (Node* frame : game.findAll("text_level.png")) {
            // A card is found through its level picture, two parents up. The cast skips pictures
            // that belong to something else, and canTap() skips cards out of reach.
            auto* card = dynamic_cast<GearSprite*>(frame->getParent()->getParent());
            if (card && card->getGearData()->getId() == gearDataId && game.canTap(card)) return card;
        }
        return nullptr;
    };
    // Drags the list up to ten times until the card can be tapped. The search runs again
    // afterwards, since dragging moves the cards.
    for (int drags = 0; drags < 10 && !cardInView(); ++drags) game.drag(game.at(0.5f, 0.3f), game.at(0.5f, 0.6f));
    game.tap(cardInView());
}

void expectRefused(Game& game, int request, const std::vector<Target>& taps, const std::vector<Refusal>& refusals) {
    const auto popups = game.popups();
    const auto send = [&] {
        for (const Target& target : taps) game.tap(target);
        // A refused request must neither close the open popups nor add one.
        EXPECT_EQ(game.popups(), popups);
    };
    expectRefusals(game, request, send, refusals);
}

void expectTurnedDown(Game& game, const Target& button, const std::string& text) {
    const size_t sent = game.server().requests().size();
    game.tap(button);
    EXPECT_TRUE(game.shows(text)) << text;
    // The refusal has to come from the client itself: an unchanged count shows that nothing was
    // sent.
    EXPECT_EQ(game.server().requests().size(), sent) << text;
}
