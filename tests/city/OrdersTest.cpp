// Starting constructions, following them in the list and the popups, and hurrying them.

#include "city/BuildingLevelUpPopupLayer.h"
#include "city/BuildingSprite.h"
#include "city/CityGame.h"
#include "city/PendingOrderLayer.h"
#include "city/SpeedUpPopupLayer.h"
#include "data/RecordSamples.h"
#include "data/orders/PendingOrderTroopMarch.h"
#include "data/player/Player.h"
#include "shell/Panels.h"
#include "shell/Requests.h"
#include "shell/widgets/ProgressBar.h"
#include "support/Refusals.h"
#include "support/Relogin.h"
#include "yk/ui/YkProgressTimerEx.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::IsEmpty;

namespace {

constexpr int kFiveMinutes = 1101; ///< the item, and its offer in the shop

// The animation may stand at any of its frames when this is asked, so one match is enough. With 3
// frames the names for 0, 1 and 2 are tried.
bool showsAFrameOf(const Game& game, const char* format, int frames) {
    for (int frame = 0; frame < frames; ++frame)
        if (game.shows(formatText(format, frame))) return true;
    return false;
}

// Starts the order on the server with a duration of the test's choosing and returns the id that
// the command prints. One second passes before the return, so an order of 70 s has about 69 s
// left.
int startUpgrade(Game& game, BuildingId id, std::chrono::milliseconds time) {
    const int order = std::stoi(game.server().run("start-building", static_cast<int>(id), time));
    game.advance(1s);
    return order;
}

void useSpeedUpItem(Game& game) {
    game.tap(Target("use").nth(1)); // five minutes, below one minute
}

} // namespace

TEST(Orders, AStorageHouseIsBuiltAndItsUpgradeHurried) {
    Game game = Game::inCity({.prepare = [](StandIn& server) {
        setBuilding(server, BuildingId::Stronghold, 8);
        server.setItem(kFiveMinutes, 1);
        joinAlliance(server);
    }});
    tapBuilding(game, BuildingId::StorageHouse);
    game.tap("build");
    EXPECT_EQ(game.lastRequest(), Request(40501).i32(8));
    EXPECT_THAT(game.playedSounds(), Contains("start_build_building.mp3"));
    EXPECT_TRUE(game.shows(PendingOrderLayer::kTag));
    EXPECT_TRUE(showsAFrameOf(game, "construction_%d.png", 3));

    const int first = Player::getInstance()->getPendingOrderArray().at(0)->getId();
    game.tap("free");
    // The -1 stands where the request for a hurried order carries the id of the item used.
    EXPECT_EQ(game.lastRequest(), Request(40504).i32({first, -1}));
    game.stepUntil([&] { return showsAFrameOf(game, "big_smoke_%d.png", 19); }, 1s);
    game.advance(2s);
    EXPECT_FALSE(showsAFrameOf(game, "construction_%d.png", 3));
    EXPECT_FALSE(game.find<PendingOrderLayer>());
    tapBuilding(game, BuildingId::StorageHouse);
    EXPECT_TRUE(game.shows("Storehouse Lv1"));
    EXPECT_EQ(game.findAll("1250").size(), 2u);
    game.closePopup();

    // A first level is too short to need help, so the rest of the way is taken on a long upgrade.
    const int second = startUpgrade(game, BuildingId::StorageHouse, 350s);
    // "accelerate" takes its turn after help has been asked for: it is absent here and is tapped
    // below once the request is out.
    EXPECT_FALSE(game.shows("accelerate"));
    game.tap("ask_for_help");
    EXPECT_EQ(game.lastRequest(), Request(40508).i32(second));
    EXPECT_TRUE(game.shows("help_is_sent"));
    game.tap("accelerate");
    useSpeedUpItem(game);
    EXPECT_EQ(game.lastRequest(), Request(40504).i32({second, kFiveMinutes}));
    // 350 s less the second spent in startUpgrade and the item's 300 leaves 49, and the steps in
    // between may take a few more. The open last digit allows 40 to 49.
    EXPECT_TRUE(game.showsPart("00:00:4"));
    game.closePopup();
    game.tap("free");
    game.advance(2s);
    tapBuilding(game, BuildingId::StorageHouse);
    EXPECT_TRUE(game.shows("Storehouse Lv2"));
}

TEST(Orders, APopupFollowsItsOrderFromHelpToFreeToDone) {
    Game game = Game::inCity({.prepare = [](StandIn& server) {
        setBuilding(server, BuildingId::Farm, 1);
        joinAlliance(server);
    }});
    startUpgrade(game, BuildingId::Mine, 1h);
    game.tap("button_wait.png");
    tapBuilding(game, BuildingId::Farm);
    EXPECT_TRUE(game.canTap("upgrade")) << "the mine's order is none of the farm's business";

    // The popup stays open while the server starts the order, so it has to change its buttons
    // without being opened again.
    startUpgrade(game, BuildingId::Farm, 70s);
    EXPECT_TRUE(game.canTap("ask_for_help"));
    EXPECT_FALSE(game.shows("upgrade") || game.shows("free"));
    // About 69 s were left when help was offered; 12 more bring it to 57, where the free finish
    // has taken over. The 60 s after that run past the end.
    game.advance(12s);
    EXPECT_TRUE(game.canTap("free"));
    game.advance(60s);
    EXPECT_TRUE(game.shows("Farm Lv2"));
    EXPECT_TRUE(game.canTap("upgrade"));
}

TEST(Orders, TheListIgnoresASecondTapWhileItSlides) {
    Game game = Game::developed();
    // Presses and lifts by hand and moves on just two steps, so that the next tap falls while the
    // list is still sliding.
    const auto tapWithoutWaiting = [&] {
        const Point button = game.locate("button_wait.png");
        game.press(button);
        game.lift(button);
        game.step(2);
    };
    // Two taps a round must count as one. In the first round the list ends open, in the second
    // closed; if the second tap counted as well, the list would be back where it began.
    for (const bool endsOpen : {true, false}) {
        tapWithoutWaiting();
        tapWithoutWaiting();
        game.advance(1s);
        EXPECT_EQ(game.find<PendingOrderLayer>() != nullptr, endsOpen);
    }
}

TEST(Orders, ATapOnTheListReachesNothingThatItHides) {
    Game game = Game::developed();
    // The places are measured before the list opens and covers them.
    const std::vector hidden{game.locate("button_up.png"), game.locate("tag_event.png"),
                             findBuilding(game, BuildingId::Academy)->getWorldBoundingBox().centre()};
    game.tap("button_wait.png");
    game.advance(1s);
    for (const Point place : hidden) {
        // A tap proves something only where the list really lies over the place.
        ASSERT_TRUE(game.find<PendingOrderLayer>()->getWorldBoundingBox().contains(place));
        game.tapAt(place);
        ASSERT_EQ(game.find<ValdrunePopupLayer>(), nullptr);
    }
}

TEST(Orders, TheUpgradePopupListsWhatChangesAndWhatIsMissing) {
    Game game = Game::inCity();
    tapBuilding(game, BuildingId::Stronghold);
    game.tap("upgrade");
    EXPECT_TRUE(game.shows("Stronghold Lv2"));
    EXPECT_TRUE(game.shows("Score +5"));
    EXPECT_TRUE(game.shows("Marches:1"));
    // The label is kept across the server's change, so the popup must recolour this node rather
    // than build a new one. A mine alone turns it from red, as either building meets the
    // condition.
    const Node* alternatives = game.findAll("Farm Lv1/Mine Lv1").at(0);
    EXPECT_EQ(alternatives->getColor(), colors::kRed);
    setBuilding(game.server(), BuildingId::Mine, 1);
    game.settle();
    EXPECT_EQ(alternatives->getColor(), ui::kBrown);

    game.closeAllPopups();
    setBuilding(game.server(), BuildingId::Stronghold, 2);
    game.settle();
    showPopup(BuildingLevelUpPopupLayer::createForBuilding(BuildingId::Stronghold));
    game.settle();
    EXPECT_TRUE(game.shows("Workers:18"));
    EXPECT_FALSE(game.showsPart("Marches:")) << "level 3 adds no march";
}

TEST(Orders, AtTheLastLevelNothingIsOffered) {
    Game game = Game::inCity({.prepare = [](StandIn& server) { setBuilding(server, BuildingId::Farm, 10); }});
    tapBuilding(game, BuildingId::Farm);
    game.tap("upgrade");
    EXPECT_TRUE(game.shows("building_level_reach_max"));
    game.closePopup();

    for (auto* popup : {BuildingLevelUpPopupLayer::createForBuilding(BuildingId::Farm),
                        BuildingLevelUpPopupLayer::createForResearch(12345)})
        showPopup(popup);
    game.settle();
    EXPECT_FALSE(game.shows("upgrade") || game.shows("research"));
    game.closeAllPopups();
}

TEST(Orders, ARefusedStartSaysWhyAndCanBeTriedAgain) {
    Game game = Game::developed();
    // After the refusals a last tap goes through and closes the popup, which shows that a refusal
    // leaves both popup and button usable. The request number labels a failed check.
    const auto refuse = [&](int request, std::initializer_list<Refusal> refusals) {
        game.settle();
        expectRefusals(
            game, request, [&] { game.tap("upgrade"); }, refusals);
        game.tap("upgrade");
        EXPECT_THAT(game.popups(), IsEmpty()) << request;
    };
    showPopup(BuildingLevelUpPopupLayer::createForBuilding(BuildingId::Farm));
    refuse(40501, {{20008, "build_queue_full"},
                   {20011, "building_level_reach_max"},
                   {20025, "build_prerequisite_not_meet"},
                   {20013, "build_not_enough_resource"}});
    showPopup(BuildingLevelUpPopupLayer::createForResearch(1));
    refuse(40511, {{20008, "research_queue_full"},
                   {20011, "research_level_reaches_max"},
                   {20025, "research_prerequisite_not_meet"},
                   {20013, "research_not_enough_resource"}});
}

TEST(Orders, RefusedHurryingSaysWhy) {
    Game game = Game::developed();
    startUpgrade(game, BuildingId::Farm, 1h);
    tapBuilding(game, BuildingId::Farm);
    expectRefusals(game, 40508, [&] { game.tap("ask_for_help"); },
                   {{20019, "pending_order_not_exist"}, {20025, "no_longer_in_alliance"}});

    // These pass the order list and the building's popup on their way to the speed-up popup.
    game.tap("accelerate");
    expectRefusals(
        game, 40504, [&] { useSpeedUpItem(game); },
        {{20019, "speed_up_already_end"}, {20010, "speed_up_cannot_apply"}, {20014, "free_speed_up_failed"}});
    // This code is tried apart because its text is a prompt filled in with the name of gold, not a
    // plain key.
    game.server().failNext(40504, 20013);
    useSpeedUpItem(game);
    EXPECT_TRUE(game.shows(tr("not_enough_prompt", Player::status2Text(Status::Gold))));
}

TEST(Orders, TheSpeedUpPopupSurvivesASilentServerAndARelogin) {
    Game game = Game::developed();
    tapBuilding(game, BuildingId::Marketplace);
    game.tap("accelerate");
    game.server().withholdNext(40504);
    useSpeedUpItem(game);
    game.advance(20s);

    loseConnection(game);
    useSpeedUpItem(game);
    // One use of five minutes takes 11:59 to 11:54, so the use left without an answer has not been
    // counted as a second one.
    EXPECT_TRUE(game.showsPart("11:54:"));
    EXPECT_FALSE(game.showsPart("11:59:")) << "both popups show the new record";
    game.closeAllPopups();
}

TEST(Orders, TheBarIsFullOnceAMarchIsHomeOrAnOrderTakesNoTime) {
    Game game = Game::inCity();
    // Looks for the bar among the popup's direct children and skips the rest. It also closes the
    // popup, so that the next case finds its own.
    const auto expectComplete = [&] {
        const auto* popup = game.find<SpeedUpPopupLayer>();
        for (const Node* child : popup->getChildren()) {
            const auto* bar = dynamic_cast<const ProgressBar*>(child);
            if (!bar) continue;
            EXPECT_EQ(bar->getLabel()->getString(), "00:00:00");
            EXPECT_EQ(bar->getFill()->getPercentage(), 100);
        }
        game.closePopup();
    };
    // No times are set on this order, so its bar has no duration to take a share of and has to
    // read as full.
    showPopup(SpeedUpPopupLayer::create(PendingOrder::createByType(OrderType::Building)));
    game.settle();
    expectComplete();

    // The Ref keeps the decoded order alive; the pointer taken from it below does not own it, and
    // its cast relies on the sample being a march.
    const Ref<PendingOrder> decoded = PendingOrder::createFromBuffer(samples::march(7, 1, 0).buffer());
    auto* order = static_cast<PendingOrderTroopMarch*>(decoded.get());
    order->setServerStatus(PendingOrderTroopMarch::kServerStatusArrived);
    // An arrived march with 3000 ms to go is on its way back, as the assertion confirms. It reads
    // 00:00:03, and the 5 s below carry it past its end.
    order->setTimeComplete(Utils::currentTimeMillis() + 3000);
    ASSERT_EQ(order->getStatus(), MarchPhase::Returning);
    showPopup(SpeedUpPopupLayer::create(order));
    EXPECT_TRUE(game.shows("00:00:03"));
    game.advance(5s);
    expectComplete();
}

TEST(AllianceHelp, AlliesAreHelpedOneByOneOrAllAtOnce) {
    Game game = Game::developed();
    game.tap("tag_ally_help.png");
    EXPECT_TRUE(game.shows(ui::captioned("amount", 2)));

    // The player's own request is listed without a help button, so "alliance_help" is left to the
    // title and "help_all" sends nothing.
    game.tap("self");
    EXPECT_TRUE(game.shows("Market Lv7"));
    EXPECT_EQ(game.findAll("alliance_help").size(), 1u) << "the title alone";
    game.tap("help_all");
    EXPECT_THAT(game.server().requests(40509), IsEmpty());

    game.tap("ally");
    game.server().failNext(40509, 20011);
    game.tap("help_all");
    EXPECT_TRUE(game.shows("too_much_help"));
    EXPECT_TRUE(game.shows(ui::captioned("amount", 2))) << "a refused \"help all\" has no row to drop";

    // For a single request this refusal means that it is gone, so its row is dropped and the
    // amount falls from 2 to 1.
    game.server().failNext(40509, 20009);
    game.tap(Target("bg_button_7.png").nth(0));
    EXPECT_TRUE(game.shows("pending_order_not_exist"));
    EXPECT_TRUE(game.shows(ui::captioned("amount", 1)));

    game.tap("help_all");
    EXPECT_EQ(game.lastRequest(), Request(40509).i64(-1).i32(-1));
    EXPECT_TRUE(game.shows("get_reward"));
    EXPECT_TRUE(game.shows(ui::captioned("amount", 0)));
}
