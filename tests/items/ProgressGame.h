#pragma once
/// What the tests of the shop, the profile, quests and events do again and again.

#include "data/hero/Hero.h"
#include "data/player/Player.h"
#include "data/text/StringResCache.h"
#include "items/progress/DailyRewardPopupLayer.h"
#include "protocol/MessageId.h"
#include "protocol/Reason.h"
#include "shell/ValdruneMainLayer.h"
#include "support/Game.h"
#include "yk/ui/YkPopupLayer.h"

#include <gmock/gmock.h>

inline Player& me() {
    return *Player::getInstance();
}

inline Wire Request(MessageId id) {
    return Request(static_cast<int>(id));
}

inline void failNext(Game& game, MessageId id, Reason reason) {
    game.server().failNext(static_cast<int>(id), static_cast<int>(reason));
}

inline void scrollAndTap(Game& game, const Target& target) {
    game.scrollTo(target);
    game.tap(target);
}

/// Taps the button of the list row that shows a picture.
inline void tapInRow(Game& game, const char* picture, const char* button) {
    game.scrollTo(picture);
    game.tap(Target(button).near(picture));
}

/// Pulls the page in the middle of the screen up as far as it goes.
inline void scrollToFoot(Game& game) {
    for (int pull = 0; pull < 3; ++pull) game.drag(game.at(0.5f, 0.25f), game.at(0.5f, 0.65f));
    game.advance(1s); // it springs back
}

/// -1 without a popup.
inline int topPopupTag(const Game& game) {
    return game.popups().empty() ? -1 : game.popups().back()->getTag();
}

/// Takes a player who has just entered the city, for the first time, on a day with a reward to claim, past the guide's
/// first greeting and back into the city, where the daily rewards greet them.
inline void enterPastTheGuide(Game& game) {
    ValdruneMainLayer::returnToStartupLayer(); // the very first greeting is the guide's
    game.waitFor("i_known");
    game.tap("i_known");
    game.enterCity();
    EXPECT_EQ(topPopupTag(game), DailyRewardPopupLayer::kTag);
}
