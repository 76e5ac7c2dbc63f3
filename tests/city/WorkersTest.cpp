// The resource buildings, their workers, and the stronghold's account of them.

#include "city/CityGame.h"
#include "data/player/Player.h"
#include "data/text/StringResCache.h"
#include "protocol/MessageId.h"
#include "yk/util/Utils.h"

#include <gmock/gmock.h>

using testing::IsEmpty;
using testing::SizeIs;

namespace {

/// A newcomer with a farm for five, and a stronghold that lets it grow.
void giveFarm(StandIn& server) {
    setBuilding(server, BuildingId::Stronghold, 2);
    setBuilding(server, BuildingId::Farm, 1);
}

// Expects the farm's popup to be open already. The share is a fraction of the bar: with five
// places, 0.4 stands for 2 farmers.
void assignFarmers(Game& game, float share) {
    game.tap("tag_plus.png");
    slideTo(game, share);
    game.tap("ok");
}

} // namespace

TEST(Workers, FarmersAreAssignedAndShowInTheStronghold) {
    Game game = Game::inCity({.prepare = giveFarm});
    tapBuilding(game, BuildingId::Farm);
    game.tap("tag_plus.png");
    // 0.6 of the five places is 3 farmers. The texts below are a preview, and the player's own
    // count stays 0 until ok is tapped.
    slideTo(game, 0.6f);
    for (const char* preview : {"Farmers:3/5", "Production:+10.8K/h", "Add:3", "Idle:15"})
        EXPECT_TRUE(game.shows(preview)) << preview;
    EXPECT_EQ(Player::getInstance()->getFarmer(), 0);
    game.tap("ok");
    EXPECT_EQ(game.lastRequest(), Request(40506).i32({4, 3}));
    EXPECT_TRUE(game.shows("Farmers:3/5"));
    const size_t popups = game.popups().size();
    game.tap("buy");
    EXPECT_THAT(game.server().requests(static_cast<int>(MessageId::QueryPurchase)), SizeIs(1));
    EXPECT_GT(game.popups().size(), popups) << "the shop of the farm's items";
    game.closePopup();

    game.tap("upgrade");
    game.tap("upgrade");
    // Other popups have crosses too, so this one is picked by its nearness to the free button. It
    // is tapped twice: cancel must leave the upgrade running and send nothing, and ok must end it
    // with the farm still at level 1.
    const Target cross = Target("button_close.png").near("free");
    game.tap(cross);
    game.tap("cancel");
    EXPECT_THAT(game.server().requests(40503), IsEmpty());
    game.tap(cross);
    game.tap("ok");
    EXPECT_TRUE(game.canTap("upgrade"));
    EXPECT_TRUE(game.shows("Farm Lv1"));

    game.closePopup();
    tapBuilding(game, BuildingId::Stronghold);
    game.tap(Target("detail").nth(1));
    // The stronghold must report the same rate that the farm's own preview gave for 3 farmers.
    EXPECT_TRUE(game.shows(tr("worker_production") + ":+10.8K/h"));
}

TEST(Workers, WithNobodyToSendOrRecallNothingIsSent) {
    Game game = Game::inCity({.prepare = giveFarm});
    tapBuilding(game, BuildingId::Farm);
    game.tap("tag_plus.png");
    // No farmer has been assigned yet, so this reset has nobody to recall and must send nothing.
    game.tap("reset");
    slideTo(game, 1.2f);
    game.tap("ok");
    EXPECT_TRUE(game.shows("Farmers:5/5"));

    assignFarmers(game, 1);
    EXPECT_TRUE(game.shows("Add:0"));
    // The one request comes from the first ok. The second assignment found all five places filled
    // and changed nothing.
    EXPECT_EQ(game.server().requests(40506).size(), 1u);
    EXPECT_THAT(game.server().requests(40507), IsEmpty());
}

TEST(Workers, TheSecondResetCostsGoldByTheTimeLeft) {
    Game game = Game::inCity({.prepare = giveFarm});
    tapBuilding(game, BuildingId::Farm);
    assignFarmers(game, 0.4f);
    game.tap("tag_plus.png");
    game.tap("reset");
    // The first reset goes out without a prompt and carries 1. The one paid with gold, further
    // down, asks first and carries 0.
    EXPECT_EQ(game.lastRequest(), Request(40507).i32(1));
    EXPECT_TRUE(game.shows("Farmers:0/5"));
    EXPECT_TRUE(game.showsPart(tr("cooldown")));

    // Farmers have to be sent again, since a reset with nobody at work would send no request.
    slideTo(game, 0.4f);
    game.tap("ok");
    game.tap("tag_plus.png");
    // 90 seconds are one full minute and one begun, so two minutes at 2 gold each make the 4 in
    // the prompt.
    Player::getInstance()->setWorkerResetCoolTime(Utils::currentTimeMillis() + 90'000);
    game.tap("reset");
    EXPECT_TRUE(game.shows(tr("worker_reset_prompt", 4))) << "2 gold for each minute begun";
    game.tap("ok");
    EXPECT_EQ(game.lastRequest(), Request(40507).i32(0));
}

TEST(Workers, ARefusalSaysWhyAndPutsTheSliderBack) {
    Game game = Game::inCity({.prepare = giveFarm});
    tapBuilding(game, BuildingId::Farm);
    // One farmer of five is at work, so that the resets below have somebody to recall.
    assignFarmers(game, 0.2f);
    game.tap("tag_plus.png");

    struct Refusal {
        const char* button;
        int request;
        int reason;
        std::string text;
    };
    // The same reason can need another text for another request: 20014 speaks of the maximum after
    // ok, but of a failed reset after reset.
    for (const auto& [button, request, reason, text] : {
             Refusal{"ok", 40506, 20013, "worker_greater_than_available"},
             {"ok", 40506, 20014, "worker_greater_than_max"},
             {"reset", 40507, 20014, "reset_failed"},
             {"reset", 40507, 20013, tr("not_enough_prompt", Player::status2Text(Status::Gold))},
         }) {
        // Half the bar differs from the one farmer assigned, so Add:0 afterwards can only mean
        // that the slider went back.
        slideTo(game, 0.5f);
        game.server().failNext(request, reason);
        game.tap(button);
        EXPECT_TRUE(game.shows(text)) << text;
        EXPECT_TRUE(game.shows("Add:0")) << text;
    }
}

TEST(Stronghold, TheLongBreakdownScrollsToItsEnd) {
    Game game = Game::developed();
    tapBuilding(game, BuildingId::Stronghold);
    game.tap(Target("detail").nth(0));
    EXPECT_FALSE(game.showsPart(tr("research_time")));
    game.drag(game.at(0.5f, 0.2f), game.at(0.5f, 0.7f));
    EXPECT_TRUE(game.showsPart(tr("research_time")));
}
