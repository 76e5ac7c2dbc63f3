#include "items/ProgressGame.h"
#include "items/progress/DailyRewardPopupLayer.h"
#include "items/progress/EventListPopupLayer.h"
#include "items/progress/EventRankings.h"
#include "shell/Requests.h"
#include "shell/ValdruneMainLayer.h"
#include "shell/help/HelpPopupLayer.h"
#include "support/Guide.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kTick = "tag_tick_with_circle.png";

TEST(DailyRewards, GreetThePlayerAtLoginAndTodaysIsClaimedOnce) {
    Game game = Game::inCity({.tips = true, .prepare = [](StandIn& server) { server.setBuilding(0, 2); }});
    enterPastTheGuide(game);
    // A failure inside the helper doesn't end the test by itself. Stopping here avoids a trail of
    // misleading failures from the taps below.
    ASSERT_FALSE(HasFailure());
    EXPECT_TRUE(game.shows(tr("total_check", 0)));
    hearTheGuide(game);

    game.tap("bg_item_4100.png"); // a later day
    // Tapping a day that isn't due must not even send a claim.
    EXPECT_THAT(game.server().requests(static_cast<int>(MessageId::ClaimDailyReward)), IsEmpty());
    const int64_t food = me().getFood();
    game.tap("bg_table_item_4.png");
    EXPECT_TRUE(game.shows("get_reward"));
    EXPECT_GT(me().getFood(), food);
    game.closePopup();
    EXPECT_THAT(game.findAll(kTick), SizeIs(1));
    EXPECT_TRUE(game.shows(tr("total_check", 1)));

    // As if it had been claimed on another device.
    me().setDailyRewardAvailable(1);
    refreshScene();
    game.tap("bg_table_item_4.png");
    // The client believes the reward is available again, but the server remembers the first claim
    // and refuses. The day keeps its single tick.
    EXPECT_TRUE(game.shows("claimed"));
    EXPECT_THAT(game.findAll(kTick), SizeIs(1));
}

TEST(Events, AGoldCardPaysOnceADayAndThenLeadsToTheGoldShop) {
    Game game = Game::developed();
    const int gold = me().getGold();
    game.tap("tag_event.png");
    game.tap("text_claim_reward.png");
    EXPECT_EQ(me().getGold(), gold + 100);
    game.closePopup();
    EXPECT_FALSE(game.shows("text_claim_reward.png"));

    // The day's gold has been claimed, so the same card now only reports that there is nothing to
    // collect, and its button leads to the shop.
    scrollAndTap(game, "bg_event_gold_card.png");
    EXPECT_TRUE(game.shows("event_reward_not_available"));
    tapInRow(game, "bg_event_gold_card.png", "go_to");
    EXPECT_TRUE(game.shows("convert"));
}

TEST(Events, NotesDetailsAndRankingsReturnToTheirOpeners) {
    Game game = Game::developed();
    game.tap("tag_event.png");
    game.tap(Target("go_to").nth(1));
    EXPECT_TRUE(game.find<HelpPopupLayer>());
    game.closePopup();

    game.tap("rank");
    EXPECT_EQ(topPopupTag(game), GlobalEventRankListPopupLayer::kTag);
    EXPECT_TRUE(game.showsPart(":2000"));
    game.closePopup();

    // Fails just the next query, so the same tap reports the error first and opens the event the
    // second time.
    failNext(game, MessageId::RandomEventQuery, Reason::NotFound);
    tapInRow(game, "bg_event_growth.png", "go_to");
    EXPECT_TRUE(game.shows("event_not_exist"));
    tapInRow(game, "bg_event_growth.png", "go_to");
    scrollToFoot(game);
    EXPECT_THAT(game.findAll("complete"), SizeIs(1));
    EXPECT_TRUE(game.shows("4000 " + tr("score"))) << "the last tier can be reached";

    game.tap("rank");
    EXPECT_TRUE(game.shows("char_map_blue_high_2.png"));
    // The ranking must still know its event while it is open above the event's own popup.
    EXPECT_NE(game.find<RankEventRankListPopupLayer>()->getEvent(), nullptr);
    EXPECT_TRUE(game.shows("4"));
    game.closePopup();
    EXPECT_TRUE(game.shows("complete"));
    game.closePopup();
    EXPECT_EQ(topPopupTag(game), EventListPopupLayer::kTag);
    // Being on top isn't enough: the list must also accept taps again after the popups above it
    // have closed.
    EXPECT_TRUE(game.canTap("bg_event_growth.png"));
}

} // namespace
