#pragma once
/// The ways into the campaign that several tests take.

#include "support/Arena.h"
#include "support/Guide.h"

inline void openCampaignMap(Game& game) {
    game.tap("tag_campaign.png");
    game.waitFor("button_close.png");
}

inline void openFirstCampaign(Game& game) {
    openCampaignMap(game);
    game.scrollTo("tag_campaign_0.png");
    game.tap("tag_campaign_0.png");
}

/// From the open forge: the levels that drop a material.
inline void askWhereItDrops(Game& game) {
    game.tap("gear_craft_10.png");
    game.tap("obtain_method");
}

/// From the level detail, with all the troops, to the board of the selected level.
inline void startSelectedLevel(Game& game) {
    game.tap("start_a_level");
    hearTheGuide(game);
    game.tap(Target("max").near("launch_attack"));
    game.tap("launch_attack");
    game.stepUntil([&] { return game.shows("text_floor.png"); });
    game.settle();
    hearTheGuide(game);
}

inline void longTouch(Game& game, const LevelSlot& slot) {
    const Point centre = arena::centreOf(game, slot);
    game.press(centre);
    game.advance(1300ms);
    game.lift(centre);
    game.settle();
}
