// Researching, training, building traps, and what becomes of troops afterwards.

#include "city/CityGame.h"
#include "city/MyCityBarrackPopupLayer.h"
#include "city/MyCityDefenceCenterPopupLayer.h"
#include "data/player/Player.h"
#include "shell/Panels.h"

#include <gmock/gmock.h>

#include <limits>

using testing::IsEmpty;
using enum BuildingId;

namespace {

constexpr int kSpearman = 201;
constexpr int kSwordsman = 202;
constexpr int kSpikePit = 501;

/// A newcomer with a barrack, whose troops have no farmers to feed them.
void giveBarrack(StandIn& server) {
    setBuilding(server, Barrack, 1);
}

// Goes through the barrack's troop tab to troop 201, where the tests press troop_build or
// troop_demolish.
void openTraining(Game& game) {
    opening(Barrack, {"troop", "troop_201.png"})(game);
}

} // namespace

TEST(Training, ALockedTroopIsResearchedAndThenTrained) {
    Game game = Game::inCity({.prepare = [](StandIn& server) {
        for (const BuildingId id : {Stronghold, Barrack, Academy}) setBuilding(server, id, 4);
        server.setResearch(21, 2);
        for (const int stock : {Status::Food, Status::Ore, Status::Silver}) server.setStatus(stock, 5000);
        server.setStatus(Status::Militia, 10);
    }});
    // The first tap on troop 202 finds it locked. Its ok leads to the academy, where the same two
    // names are tapped again to reach the research.
    opening(Barrack, {"troop", "troop_202.png", "ok", "troop", "troop_202.png"})(game);
    game.tap("research");
    EXPECT_EQ(game.lastRequest(), Request(40511).i32(24));
    EXPECT_TRUE(game.showsPart("Swordsman Lv1 00:02:"));
    // Three minutes outlast any time that begins with 00:02, so the research is over whatever its
    // seconds were.
    game.advance(3min);
    EXPECT_TRUE(game.shows("no_research_is_going"));
    game.tap("troop_202.png");
    EXPECT_TRUE(game.shows(ui::captioned("next_level", tr("max"))));
    game.closeAllPopups();

    // Read before training, because the last check compares the new total with this one.
    const int64_t before = Player::getInstance()->getTotalTroop();
    opening(Barrack, {"troop", "troop_202.png"})(game);
    // A share of 1.2 lies past the end of the bar, so the slider stops at its maximum. Here that
    // is the 10 militia set above: 5000 ore at twelve each would do for 416.
    slideTo(game, 1.2f);
    EXPECT_TRUE(game.shows("Amount:10/10"));
    EXPECT_TRUE(game.showsPart("/120")) << "twelve ore each";
    game.tap("troop_build");
    // The upkeep warning stands between the button and the order, so the request is checked only
    // after its ok.
    EXPECT_TRUE(game.shows("upkeep_exceed_prompt"));
    game.tap("ok");
    EXPECT_EQ(game.lastRequest(), Request(40512).i32({kSwordsman, 10}));
    EXPECT_TRUE(game.shows("troop_build_success"));
    EXPECT_TRUE(game.shows("10"));
    EXPECT_TRUE(game.shows(ui::captioned("total_troop", before + 10)));
}

TEST(Training, TheGridSaysWhatIsMissing) {
    Game game = Game::inCity({.prepare = giveBarrack});
    opening(Barrack, {"troop", "troop_401.png"})(game);
    EXPECT_TRUE(game.shows(tr("no_enough_stronghold_level", 4)));
    game.tap("troop_202.png");
    // No academy was set up here, so ok cannot lead to one. It ends in a message, with a single
    // popup left open.
    game.tap("ok");
    EXPECT_TRUE(game.shows("build_academy_first"));
    EXPECT_EQ(game.popups().size(), 1u);
}

TEST(Training, TheAmountStaysWithinWhatTheRequestCanCarry) {
    Game game = Game::inCity({.prepare = giveBarrack});
    openTraining(game);
    // With nothing in stock the amount is still 1. With 2^40 of everything it stops at
    // 2,147,483,647, the most that the request's i32 field can hold, instead of wrapping round.
    const struct {
        int64_t stock;
        int amount;
    } cases[] = {{0, 1}, {int64_t{1} << 40, std::numeric_limits<int>::max()}};
    for (const auto& [stock, amount] : cases) {
        for (const int status : {Status::Food, Status::Ore, Status::Militia}) game.server().setStatus(status, stock);
        game.settle();
        slideTo(game, 1.2f);
        // The refusal keeps the order from going through, so the same open page serves the next
        // round. The request is recorded all the same, and its amount can be checked.
        game.server().failNext(40512, 20013);
        game.tap("troop_build");
        game.tap("ok");
        EXPECT_EQ(game.lastRequest(), Request(40512).i32({kSpearman, amount}));
        EXPECT_TRUE(game.shows("train_not_enough_resource"));
    }
}

TEST(Training, ABarrackThatLedToTheAcademyDoesNotComeBack) {
    Game game = Game::inCity({.prepare = giveBarrack});
    setBuilding(game.server(), Academy, 1);
    game.settle();
    openTraining(game);
    // Reason 20025 makes the barrack offer the way to the academy. Of the three taps below, the
    // first ok accepts the upkeep warning and the second accepts that offer.
    game.server().failNext(40512, 20025);
    for (const char* button : {"troop_build", "ok", "ok"}) game.tap(button);
    EXPECT_TRUE(game.canTap("research_1.png"));
    // Two closes must empty the screen. If the barrack had only been hidden behind the academy, it
    // would show up again here.
    game.closePopup();
    game.closePopup();
    EXPECT_THAT(game.popups(), IsEmpty());
    EXPECT_FALSE(game.find<MyCityBarrackPopupLayer>());
}

TEST(Training, TheSideTabsKeepTheirNamesOnOneLineInANarrowWindow) {
    Game game = Game::inCity({.language = Language::Thai, .window = {960, 640}, .developed = true});
    tapBuilding(game, Barrack);
    // findAll() may also return nodes that are not text, so the cast keeps just the labels whose
    // layout can be measured.
    std::vector<const TextLabel*> labels;
    for (const char* key : {"militia", "troop"})
        for (Node* node : game.findAll(key))
            if (const auto* label = dynamic_cast<const TextLabel*>(node)) labels.push_back(label);
    ASSERT_EQ(labels.size(), 2u) << "the face in view of each tab";
    for (const TextLabel* label : labels) {
        EXPECT_EQ(label->getLayout()->getLineCount(), 1) << label->getString();
        // The window is 960 wide, which leaves a margin of 5 at the right edge.
        EXPECT_LT(label->getWorldBoundingBox().right(), 955) << label->getString();
    }
}

TEST(Training, DismissingAsksFirst) {
    Game game = Game::inCity({.prepare = giveBarrack});
    openTraining(game);
    const int64_t before = Player::getInstance()->getTotalTroop();
    // The first round is cancelled and the second confirmed. Exactly one request below therefore
    // proves that cancel sends nothing.
    for (const char* button : {"troop_demolish", "cancel", "troop_demolish", "ok"}) game.tap(button);
    EXPECT_THAT(game.server().requests(40513), testing::ElementsAre(Request(40513).i32(kSpearman)));
    // The request names the troop but no amount: one dismissal takes all 20 of them.
    EXPECT_TRUE(game.shows(ui::captioned("total_troop", before - 20)));
}

TEST(Training, TheMilitiaPageLeadsToItsOfficersAndBack) {
    Game game = Game::inCity({.prepare = giveBarrack});
    opening(Barrack, {"tag_plus.png"})(game);
    // Running past the end picks the highest count, which is why the request must carry
    // getOfficerMax().
    slideTo(game, 1.2f);
    game.tap("ok");
    const int officers = Player::getInstance()->getOfficerMax();
    EXPECT_EQ(game.lastRequest(), Request(40506).i32({static_cast<int>(Barrack), officers}));
    EXPECT_TRUE(game.shows(formatText("Officers:%d/%d", officers, officers)));
}

TEST(Research, TheTreeScrollsToItsLastBoxAndAResearchCanBeCancelled) {
    Game game = Game::developed();
    opening(Academy, {"troop"})(game);
    // The box starts out of reach, so the same check after the drag proves that the tree has
    // scrolled.
    EXPECT_FALSE(game.canTap("troop_403.png"));
    game.drag("research_27.png", {-400, 0});
    EXPECT_EQ(game.popups().size(), 1u) << "a drag that starts on a box is no tap";
    EXPECT_TRUE(game.canTap("troop_403.png"));

    for (const char* button : {"resource", "research_1.png", "upgrade"}) game.tap(button);
    EXPECT_FALSE(game.shows("no_research_is_going"));
    game.tap(Target("button_close.png").nth(game.findAll("button_close.png").size() - 1)); // the research row's, lowest
    game.tap("ok");
    EXPECT_TRUE(game.shows("no_research_is_going"));
}

TEST(Traps, TheyAreBuiltUpToTheRoomThatIsLeft) {
    Game game = Game::inCity({.prepare = [](StandIn& server) {
        setBuilding(server, DefenceCenter, 1);
        server.setTroop(kSpikePit, 20);
    }});
    opening(DefenceCenter, {"troop_501.png"})(game);
    slideTo(game, 1.2f);
    // 20 of the 50 places are taken, so the slider stops at 30, and at one second each this makes
    // 00:00:30.
    EXPECT_TRUE(game.shows(ui::captioned("defence_build_time", "00:00:30")));
    game.tap("troop_build");
    EXPECT_EQ(game.lastRequest(), Request(40512).i32({kSpikePit, 30}));
    EXPECT_TRUE(game.canTap("accelerate"));
    EXPECT_FALSE(game.canTap("free"));
    // After 15 of the 30 seconds the clock must read between 10 and 19 seconds, which the
    // shortened text allows for. Another 20 seconds make 35 and carry it past the end.
    game.advance(15s);
    EXPECT_TRUE(game.showsPart("00:00:1"));
    game.advance(20s);
    EXPECT_TRUE(game.shows("Trap:50/50"));
    EXPECT_TRUE(game.shows("no_trap_is_building"));

    // More than there is room for, as when a boost has ended.
    game.server().setTroop(kSpikePit, 80);
    game.tap("troop_501.png");
    game.tap("troop_build");
    // The room left would be 50 - 80 = -30, but the request carries 0 and never a negative amount.
    EXPECT_EQ(game.lastRequest(), Request(40512).i32({kSpikePit, 0}));
    EXPECT_TRUE(game.shows("trap_exceed_limitation"));
}

TEST(Traps, ABuildOfLessThanASecondStillTakesTime) {
    Game game = Game::developed(); // its researches take a little off each trap's second
    opening(DefenceCenter, {"troop_501.png"})(game);
    // The time is below one second, yet it is shown as a whole second and not as 00:00:00.
    EXPECT_TRUE(game.shows(ui::captioned("defence_build_time", "00:00:01")));
}

TEST(Traps, ALockedOneLeadsToTheAcademy) {
    Game game = Game::inCity({.prepare = [](StandIn& server) {
        setBuilding(server, DefenceCenter, 1);
        setBuilding(server, Academy, 1);
    }});
    opening(DefenceCenter, {"troop_503.png", "ok"})(game);
    EXPECT_TRUE(game.canTap("research_1.png"));
    // The way to the academy closes the defence centre for good, as it does the barrack.
    EXPECT_FALSE(game.find<MyCityDefenceCenterPopupLayer>());
}

TEST(HallOfWar, TheCampShowsOnlyOnceItHasArrived) {
    Game game = Game::developed();
    // Only the next request of this kind is refused. The first tap therefore leaves the old page
    // in view, and the second one gets its answer and switches.
    game.server().failNext(40319, 20025);
    opening(HallOfWar, {"city_camp"})(game);
    EXPECT_TRUE(game.shows("offensive_rally_size"));
    game.tap("city_camp");
    EXPECT_FALSE(game.shows("offensive_rally_size"));
    EXPECT_EQ(game.findAll(ui::captioned("size", 20)).size(), 3u);
    // Three entries of 20 add up to the 60 shown here.
    EXPECT_TRUE(game.shows(ui::captioned("defensive_rally_size", "60/3000")));
}

TEST(Hospital, TheChosenAreHealedAndThenItRests) {
    Game game = Game::developed();
    opening(Hospital, {"heal", "select_all", "troop_201.png"})(game);
    EXPECT_THAT(game.server().requests(40514), IsEmpty());
    // 0.27 of 20 wounded is 5.4, which becomes 5.
    slideTo(game, 0.27f);
    EXPECT_TRUE(game.shows(ui::captioned("heal_num", "5/20")));
    game.tap("ok");
    EXPECT_TRUE(game.showsPart("/171")) << "three tenths of the food for 5 + 3 x 20 troops";

    game.tap("heal");
    EXPECT_TRUE(game.shows("heal_success"));
    // Only troop 201 was cut down to 5 of 20, so its other 15 are all the wounded that remain, and
    // the rest of the hospital is empty.
    EXPECT_EQ(Player::getInstance()->getWounded(), 15);
    EXPECT_FALSE(game.shows("troop_301.png"));
    EXPECT_FALSE(game.shows("heal") || game.shows("select_all"));
    EXPECT_TRUE(game.showsPart(tr("heal_cool_time")));
    // During the rest a tap on the wounded brings up a notice instead of the slider.
    game.tap("troop_201.png");
    EXPECT_TRUE(game.shows("heal_is_not_cooldown"));
    game.advance(1min);
    EXPECT_TRUE(game.canTap("heal"));
}

TEST(Hospital, ARefusalSaysWhyAndClearsTheSelection) {
    Game game = Game::developed();
    tapBuilding(game, Hospital);
    const std::pair<int, const char*> refusals[] = {
        {20013, "heal_not_enough_resource"}, {20010, "heal_is_not_cooldown"}, {20014, "heal_success"}};
    for (const auto& [reason, toast] : refusals) {
        game.server().failNext(40514, reason);
        // Everything is selected anew in each round, because the refusal before it has cleared the
        // selection. The missing mask picture below is the sign of that.
        game.tap("select_all");
        game.tap("heal");
        EXPECT_TRUE(game.shows(toast)) << reason;
        EXPECT_FALSE(game.shows("face_mask_2_line.png")) << reason;
    }
}
