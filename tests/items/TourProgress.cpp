/*
 * Names screens of the shop, quests, events and the profile, each with a function that leads a
 * Game there. Plain paths are lists of taps; the others first put the player or the server into
 * the state that the screen needs.
 */
#include "items/ProgressGame.h"
#include "shell/Requests.h"
#include "shell/Screens.h"
#include "support/Tour.h"

namespace {

// Scrolls to each target before tapping it, so entries further down a list can be named like any
// other. The targets are copied, as the function runs later.
std::function<void(Game&)> tapping(std::vector<Target> taps) {
    return [=](Game& game) {
        for (const Target& target : taps) scrollAndTap(game, target);
    };
}

// A push from the server is enough to have the hero captured, so no battle has to be played.
void openCapturedHero(Game& game) {
    game.server().push(51013);
    game.advance(10s); // the announcement passes
    game.tap("frame_face_prisoner.png");
}

// The row is found by its picture, so its place in the list does not matter.
void openEvent(Game& game, const char* picture) {
    game.tap("tag_event.png");
    tapInRow(game, picture, "go_to");
}

std::function<void(Game&)> rankingOf(const char* picture) {
    return [=](Game& game) {
        openEvent(game, picture);
        game.tap("rank");
    };
}

// The count is set on the client before the popup is created, so that the popup finds it there.
void openDailyRewards(Game& game) {
    me().setSuccessiveLoginTimes(3);
    showPopup(screens::createDailyReward());
    game.settle();
}

// Empties the stock of item 1101 before the shop opens, since in use mode a held item is offered
// for use first.
void openShopForUse(Game& game) {
    game.server().setItem(1101, 0);
    openShop(ShopGroupType::Time, ShopMode::Use);
    game.settle();
}

const Target kPortrait("frame_face.png");
const Target kVip("tag_vip.png");

// Shares the name "items" with the tour of the gear screens; no stop is in both.
const Tour kTour("items", {
                              {"shop", tapping({"tag_shop.png"})},
                              {"shop_for_use", openShopForUse},
                              {"vip", tapping({kVip})},
                              {"gold_shop", tapping({kVip, "buy"})},
                              {"quests", tapping({"tag_quest.png", "ok"})},
                              {"events", tapping({"tag_event.png"})},
                              {"random_event", [](Game& game) { openEvent(game, "bg_event_growth.png"); }},
                              {"player_ranking", rankingOf("bg_event_growth.png")},
                              {"alliance_ranking", rankingOf("bg_event_alliance.png")},
                              {"global_ranking", tapping({"tag_event.png", "rank"})},
                              {"profile", tapping({kPortrait})},
                              {"portraits", tapping({kPortrait, "reselect_portrait", "mface_2.png"})},
                              {"skills", tapping({kPortrait, "skill"})},
                              {"skill_detail", tapping({kPortrait, "skill", "bg_hero_skill_0.png"})},
                              {"captured_hero", openCapturedHero},
                              {"noble_title", tapping({"tag_demesne.png"})},
                              {"daily_rewards", openDailyRewards},
                          });

} // namespace
