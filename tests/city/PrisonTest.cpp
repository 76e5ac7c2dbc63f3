// The prison and its prisoners.

#include "city/CityGame.h"
#include "data/text/StringResCache.h"
#include "engine/widgets/EditBox.h"
#include "shell/Screens.h"

#include <gmock/gmock.h>

namespace {

// The colon and the slash close the number in on both sides, so 1 is not found inside 11 or 12.
bool showsCount(const Game& game, int prisoners) {
    return game.showsPart(tr("prisoner_count") + ":" + std::to_string(prisoners) + "/");
}

} // namespace

TEST(Prison, OnePrisonerIsRenamedAndReleasedAndTheOtherLocated) {
    Game game = Game::developed();
    // Brenna's time has not come, so the tap on "execute" is refused and both prisoners stay.
    opening(BuildingId::Prison, {"Brenna", "execute"})(game);
    EXPECT_TRUE(game.shows("prisoner_execute_time_not_reach"));
    EXPECT_TRUE(showsCount(game, 2));

    game.tap("rename");
    game.tap(game.find<EditBox>());
    game.type("Turnip");
    game.tap("ok");
    game.advance(1s);
    EXPECT_EQ(game.findAll("Turnip").size(), 2u) << "on the card and in the list";

    game.tap("release");
    EXPECT_TRUE(game.shows("get_reward"));
    EXPECT_TRUE(showsCount(game, 1));
    game.tap("ok");
    EXPECT_FALSE(game.shows("Turnip"));

    game.tap("Osric");
    game.tap("locate");
    EXPECT_EQ(game.server().requests(40601).size(), 1u);
    ASSERT_TRUE(screens::currentWorldMap());
    EXPECT_TRUE(game.showsPart("Osric"));
}

TEST(Prison, WhoIsExecutedOrGoneLeavesTheList) {
    Game game = Game::developed();
    // Osric goes first, by execution, which leaves Brenna as the one prisoner in the list.
    opening(BuildingId::Prison, {"wait_for_execute", "execute", "ok"})(game);
    EXPECT_FALSE(game.shows("Osric"));

    // A release refused because the prisoner is gone must clear the row as well: the count reaches
    // 0 and just the prison's popup stays.
    game.server().failNext(40701, 20019);
    game.tap("Brenna");
    game.tap("release");
    EXPECT_TRUE(game.shows("prisoner_not_exist"));
    EXPECT_TRUE(showsCount(game, 0));
    EXPECT_EQ(game.popups().size(), 1u);
}
