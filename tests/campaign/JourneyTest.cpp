// The campaign as a player goes through it, against the stand-in.

#include "CampaignGame.h"
#include "campaign/combat/ResultPopups.h"
#include "data/GameData.h"
#include "data/campaign/CampaignData.h"
#include "data/hero/Hero.h"
#include "data/items/ItemId.h"
#include "data/items/Shop.h"
#include "data/player/Player.h"
#include "data/player/Status.h"
#include "data/text/StringResCache.h"
#include "engine/backend/Window.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "items/shop/PurchaseItemListLayer.h"
#include "shell/Requests.h"
#include "support/Guide.h"
#include "support/Relogin.h"
#include "yk/ui/YkLoadingLayer.h"

#include <gmock/gmock.h>

namespace {

using namespace arena;
using testing::IsEmpty;

constexpr int kBarrackTag = 4300000;

// Counts levels from 0: index 0 looks for the title "level_101". The digit is simply appended, so
// indexes above 8 would not give the next number. The tap goes to the title's parent, and at()
// throws if no title is shown.
void selectLevel(Game& game, int index) {
    game.tap(game.findAll(tr("level_10" + std::to_string(index + 1))).at(0)->getParent());
}

// Looked up anew on each call, so it also gives the right record after a new login has replaced
// the player's data.
const LevelData& progressOf(int index) {
    return *Player::getInstance()->getCampaignData(1)->getLevelDataArray().at(index);
}

// Takes the first integer of each request as its id. At least count requests must have arrived, or
// the range would begin before the vector does.
std::vector<int> lastMessageIds(Game& game, size_t count) {
    std::vector<int> ids;
    for (const Wire& request : game.server().requests()) ids.push_back(request.buffer()->readInt());
    return {ids.end() - static_cast<int>(count), ids.end()};
}

TEST(Campaign, ANewcomerWinsTheFirstTwoLevels) {
    Game game = Game::inCity({.tips = true});
    // Closing a popup may bring on another guide, so the guide is heard again after each one,
    // until nothing is left open.
    for (hearTheGuide(game); !game.popups().empty(); hearTheGuide(game)) game.closePopup();
    openFirstCampaign(game);
    hearTheGuide(game);
    // The second level is tried first, while the level before it is not yet complete, and must be
    // refused.
    selectLevel(game, 1);
    game.tap("start_a_level");
    EXPECT_TRUE(game.shows("complete_prev_level_first"));

    selectLevel(game, 0);
    game.tap("start_a_level");
    hearTheGuide(game);
    game.tap(Target("max").near("launch_attack"));
    game.tap("launch_attack");
    // Stops at the guide's first page instead of using hearTheGuide(), because the test goes
    // through the pages by hand.
    game.stepUntil([&] { return game.shows("guide_morale"); });
    game.advance(600ms);
    // A tap at the very edge moves the guide on without meeting a tile.
    game.tapAt(game.at(0.5f, 0.01f));
    EXPECT_TRUE(game.shows("guide_tiles"));
    game.advance(600ms);
    // The tile comes from the run itself, so it is one that may be touched at this moment.
    const LevelSlot* tile = nextCarefulMove(*LevelCombatData::getInstance());
    touch(game, *tile);
    EXPECT_TRUE(tile->getIsRevealed()) << "the tap that ends the guide uncovers the tile";
    hearTheGuide(game);
    playCarefully(game);
    game.advance(2s);
    EXPECT_TRUE(game.shows("2/2"));
    EXPECT_EQ(game.findAll("tag_star_light_large.png").size(), 3u);
    EXPECT_TRUE(game.shows(tr("hero_level") + ":1"));
    game.closePopup();
    game.tap("continue");
    game.waitFor("start_a_level");
    // The three stars counted in the popup must also have reached the player's record, and the
    // next level must be open.
    EXPECT_EQ(progressOf(0).getClearRank(), 3);
    EXPECT_TRUE(progressOf(1).getIsUnlocked());

    startSelectedLevel(game);
    playCarefully(game);
    // Whether this win brings a new hero level depends on the experience gained, so the popup is
    // closed only if it came.
    if (game.shows(LevelupPopupLayer::kTag)) game.closePopup();
    game.tap("continue");
    game.waitFor("start_a_level");
    game.tap("start_a_level");
    EXPECT_TRUE(game.shows(tr("no_enough_stronghold_level", 2)));
    EXPECT_THAT(game.complaints(), IsEmpty());
}

/// Whether the picture is black between the bars that a wide window may show at its sides.
bool isBlackInTheMiddle(const Bitmap& picture) {
    // Leaves out a tenth of the width at each side: in a picture 284 wide, columns 28 to 254 are
    // looked at. One lighter pixel is enough for false.
    for (int y = 0; y < picture.height; ++y)
        for (int x = picture.width / 10; x < picture.width * 9 / 10; ++x) {
            const std::uint32_t pixel = picture.pixels[static_cast<size_t>(y * picture.width + x)];
            // Each colour channel may be as high as 3 and still count as black; the top eight bits
            // are not looked at.
            if ((pixel >> 16 & 0xff) > 3 || (pixel >> 8 & 0xff) > 3 || (pixel & 0xff) > 3) return false;
        }
    return true;
}

// The floor's scene builds its board only once it has faded in, and a picture is made when it is first drawn: on a busy
// machine that left seconds of an empty scene on the screen.
TEST(Campaign, TheWayIntoAFloorShowsTheLoadingLayerUntilTheBoardIsDrawnAndReady) {
    const Size frame{1136, 640};
    // The window is a quarter of the frame in each direction (1136 / 4 = 284, 640 / 4 = 160), so
    // each captured picture is small.
    const auto window = Window::openOffscreen(frame, {284, 160});
    ASSERT_TRUE(window);
    Game game = Game::inCity();
    openFirstCampaign(game);
    selectLevel(game, 0);
    game.tap("start_a_level");
    game.tap(Target("max").near("launch_attack"));
    // The button is pressed and lifted by hand, so that the frames after the lift are left for the
    // loop below to examine one by one.
    const Point march = game.locate("launch_attack");
    game.press(march);
    game.lift(march);

    int loadingFrames = 0;
    int blackInARow = 0;
    int mostBlackInARow = 0;
    std::vector<std::string> unreadyBoardPictures;
    // Ends after 30 frames with the floor on show, so the moments just after the loading layer has
    // gone are examined as well.
    for (int framesOnTheFloor = 0; framesOnTheFloor < 30;) {
        ASSERT_LT(loadingFrames + framesOnTheFloor, 3000) << "the floor did not show";
        game.step();
        DrawList list;
        list.reset(frame, window->getPixelsPerPoint());
        Director::shared().draw(list);
        if (game.find<YkLoadingLayer>()) ++loadingFrames;
        // Only the first frame that shows the floor is checked. This must happen before show(),
        // which draws the list and would give the pictures their device copies.
        if (game.shows("text_floor.png") && framesOnTheFloor++ == 0)
            for (const DrawList::Batch& batch : list.getBatches()) {
                // The conditional yields a temporary string, which the reference keeps alive. A
                // batch without a texture gets an empty name, matches neither prefix, and so is
                // not dereferenced below.
                const std::string& name = batch.texture ? batch.texture->getName() : "";
                if ((name.starts_with("tile_") || name.starts_with("level_combat_")) && !batch.texture->getDeviceCopy())
                    unreadyBoardPictures.push_back(name);
            }
        window->show(list);
        // One picture that is not black starts the count again; the longest stretch is kept apart
        // for the check at the end.
        blackInARow = isBlackInTheMiddle(window->capture(list)) ? blackInARow + 1 : 0;
        mostBlackInARow = std::max(mostBlackInARow, blackInARow);
    }
    // Makes sure that the loading layer was really there; a floor that opened at once would
    // otherwise pass the other two checks.
    EXPECT_GT(loadingFrames, 30);
    EXPECT_LE(mostBlackInARow, 2) << "frames in a row with nothing between the bars";
    EXPECT_THAT(unreadyBoardPictures, IsEmpty()) << "the loading layer left them to the floor's first picture";
}

// Follows one curse through its life: it forbids the scroll, is lifted, and then the scroll
// banishes the enemy that brought it.
TEST(Campaign, ACurseIsLiftedAndAnEnemyBanished) {
    Game game = Game::inCity();
    const Bout bout(game, {},
                    {FlagType::Attack, Enemy{.skills = {{EnemySkillId::CurseSilence}}}, DropType::MagicCrystal,
                     arena::Scroll{ScrollId::Banish}, arena::Scroll{ScrollId::Blaze}, DropType::HiddenReward});
    bout.touch({0, 1, 2, 3, 4, 5});
    longTouch(game, bout.slot(1));
    EXPECT_TRUE(game.shows(tr("combat_power") + ": 130"));
    EXPECT_TRUE(game.shows("enemy_skill_7_description"));
    game.closePopup();

    // Refused because of the curse, so this touch must cost no mana.
    bout.touch(3);
    EXPECT_TRUE(game.shows("you_have_been_silent"));
    bout.touchCast();
    bout.touch(2);
    // The crystal raises the enemy's power by a tenth: 130 + 13 = 143. In return it makes casting
    // cheaper.
    EXPECT_EQ(bout.power(1), 143);
    EXPECT_EQ(game.findAll("1").size(), 3u) << "the flag and both scrolls cost 1 now";
    bout.touch({3, 1});
    EXPECT_EQ(bout.power(1), 0);
    // Two mana went before the crystal was taken and one after it, for the scroll: 6 - 2 - 1 = 3.
    EXPECT_EQ(bout->getMana(), 6 - 2 - 1);

    game.tap("frame_face.png");
    EXPECT_TRUE(game.shows(bout->getRewardObtainArray().at(0)->getDisplayAmountText()));
    EXPECT_THAT(game.complaints(), IsEmpty());
}

// Touches the stair between the moment the shot has used up the morale and the moment the defeat
// is shown. The run must count as lost, once, and must not be reported as won.
TEST(Campaign, TheExitDoesNotSaveAPlayerWhoHasBeenShot) {
    Game game = Game::developed();
    // A siege engine's shot is not shown at all.
    for (const TroopType type : {TroopType::Siege, TroopType::Ranged}) {
        const Enemy archer{.power = 1000, .skills = {{EnemySkillId::RangedAttack, 1}}, .type = type};
        const Bout bout(game, {}, {DropType::TopStair, archer, archer});
        // Uncovers the stair first, so that the later poke on it would really leave the floor.
        bout.touch(0);
        poke(game, bout.slot(1));
        // Watches the run's morale, which falls before the screen tells of it.
        game.stepUntil([&] { return bout->getMorale() <= 0; });
        // Were the defeat already on show, the poke on the stair would test nothing.
        ASSERT_THAT(game.popups(), IsEmpty());
        poke(game, bout.slot(0));
        game.advance(3s);
        EXPECT_EQ(game.findAll("tag_defeat.png").size(), 1u);
    }
    // Covers both runs of the loop.
    EXPECT_THAT(game.server().requests(40456), IsEmpty());

    game.tap("train_army");
    game.stepUntil([&] { return game.shows(ScreenTag::City) && game.shows(kBarrackTag); });
}

TEST(Campaign, ALostRunSendsNoResult) {
    Game game = Game::inCity();
    openFirstCampaign(game);
    // Must come before the level is started, because the server deals the floors at the start.
    game.server().run("floors", "deadly");
    startSelectedLevel(game);
    playCarefully(game);
    ASSERT_TRUE(game.shows("tag_defeat.png"));
    game.closePopup();
    game.waitFor("start_a_level");
    // A report would put 40456 among these last three requests.
    EXPECT_EQ(lastMessageIds(game, 3), (std::vector{40455, 40451, 40452}));
}

TEST(Campaign, ARunThatWasReportedBeforeEndsWithoutAVictory) {
    Game game = Game::inCity();
    const Bout bout(game, {}, {DropType::TopStair});
    // Set before the touches: the first uncovers the stair, and the second takes it and sends the
    // result that is to be refused.
    game.server().failNext(40456, 20019);
    bout.touch({0, 0});
    game.stepUntil([&] { return game.shows(ScreenTag::CampaignMap); });
    EXPECT_FALSE(game.shows("continue"));
}

TEST(Campaign, ADefeatLeadsToTheForgeAndTheForgeBackToALevel) {
    Game game = Game::developed();
    // The Bout is a temporary and is gone at the end of this line, while the run it began and its
    // defeat stay on the screen. With 50 morale, one blow against the enemy is enough to lose.
    Bout(game, {.morale = 50}, {Enemy{}}).touch({0, 0});
    game.tap("forge_new_gear");
    game.waitFor("gear_craft_10.png");
    askWhereItDrops(game);
    // The list reached from a material spans no single campaign, so it has no chest of stars.
    EXPECT_FALSE(game.shows("tag_chest.png"));

    startSelectedLevel(game);
    game.tap("back");
    game.tap("ok");
    game.waitFor("tag_chest.png");
    EXPECT_THAT(game.complaints(), IsEmpty());
}

// Uses up the five runs of a day's count, buys them back, and then claims the stars. The seven
// tickets and the single reset given here are what the numbers below rest on.
TEST(Campaign, AThreeStarLevelIsRunAutomatically) {
    Game game = Game::inCity({.prepare = [](StandIn& server) {
        for (const int level : {101, 102}) server.run("stars", level, 3);
        server.setItem(ItemId::AutoRunTicket, 7);
        server.setItem(ItemId::CampaignLevelReset, 1);
    }});
    openFirstCampaign(game);
    // No level has been selected yet, and the one shown at first does not have its three stars.
    game.tap("auto_run");
    EXPECT_TRUE(game.shows("three_star_clear_first"));

    selectLevel(game, 0);
    // One point short of the next level, so that the first automatic run is certain to raise the
    // hero from 1 to 2.
    game.server().run("set", "hero/exp", Player::getInstance()->getCurrentHero()->getExpMax() - 1);
    game.tap("auto_run");
    ASSERT_TRUE(game.shows(LevelupPopupLayer::kTag));
    EXPECT_TRUE(game.shows(tr("hero_level") + ":1"));
    EXPECT_EQ(Player::getInstance()->getCurrentHero()->getLevel(), 2);
    game.tap(Target("bg_empty.png").near("tag_level_up.png"));
    EXPECT_FALSE(game.shows(LevelupPopupLayer::kTag)) << "a touch anywhere closes it";
    game.tap("continue");

    const std::string tickets = Player::status2Text(ItemId::AutoRunTicket);
    EXPECT_TRUE(game.showsPart(tickets + ":6"));
    for (int run = 2; run <= 5; ++run) {
        game.tap("auto_run");
        if (game.shows(LevelupPopupLayer::kTag)) game.closePopup();
        game.tap("continue");
        // One ticket for each run: after runs 2 to 5 there are 5, 4, 3 and 2 left. The refusal
        // that follows is therefore due to the count of runs, not to a lack of tickets.
        EXPECT_TRUE(game.showsPart(tickets + ':' + std::to_string(7 - run)));
    }
    game.tap("auto_run");
    EXPECT_TRUE(game.shows("challenge_reach_max"));

    // Several plus buttons may be on show; the text beside it picks the right one. The spaces
    // belong to that text.
    game.tap(Target("tag_plus.png").near(' ' + tr("challenge") + ":0/5 "));
    EXPECT_EQ(game.lastRequest(), Request(40454).i32(101));
    EXPECT_TRUE(game.showsPart(":5/5"));

    // Two levels with three stars each make 6, enough for the first chest. Claiming it moves the
    // goal to 12, so the shine goes and the next tap is refused.
    EXPECT_TRUE(game.shows("shine_gold_small.png"));
    game.tap("tag_chest.png");
    game.closePopup();
    EXPECT_TRUE(game.showsPart("6/12"));
    EXPECT_FALSE(game.shows("shine_gold_small.png"));
    game.tap("tag_chest.png");
    EXPECT_TRUE(game.shows("collect_more_star_first"));
    EXPECT_THAT(game.complaints(), IsEmpty());
}

TEST(Campaign, TheDetailsPlusButtonsSellEnergyForUseAndTicketsAndTheMapClosesToTheCity) {
    Game game = Game::inCity({.prepare = [](StandIn& server) { server.setStatus(Status::Energy, 5); }});
    openFirstCampaign(game);
    EXPECT_EQ(game.findAll("tag_plus.png").size(), 2u) << "energy and tickets; the runs are not used up";
    // Works only while the shop's popup is open, since the layer that it finds is used unchecked.
    const auto shopShown = [&] { return game.find<PurchaseItemListLayer>()->getShopGroup()->getType(); };

    // The label contains the current amount, so it is read from the player and not written here as
    // a number.
    const int energy = Player::getInstance()->getEnergy();
    ASSERT_LT(energy, GameData::getInstance()->getEnergyMax());
    game.tap(Target("tag_plus.png")
                 .near(' ' + tr("energy") + ':' + std::to_string(energy) + '/'
                       + std::to_string(GameData::getInstance()->getEnergyMax()) + ' '));
    EXPECT_EQ(shopShown(), ShopGroupType::Energy);
    EXPECT_TRUE(game.shows("purchase_and_use"));
    game.closePopup();

    const int tickets = Player::getInstance()->getItemCount(ItemId::AutoRunTicket);
    game.tap(Target("tag_plus.png")
                 .near(' ' + Player::status2Text(ItemId::AutoRunTicket) + ':' + std::to_string(tickets) + ' '));
    EXPECT_EQ(shopShown(), ShopGroupType::AutoRunTicket);
    // Tickets are only bought, whereas energy can be bought and used in one step.
    EXPECT_FALSE(game.shows("purchase_and_use"));
    game.closeAllPopups();

    game.tap("button_close.png");
    game.stepUntil([&] { return game.shows(ScreenTag::City); });
}

TEST(Campaign, TheOpenLevelsFollowANewLogin) {
    Game game = Game::inCity({.prepare = [](StandIn& server) { server.run("stars", 101, 3); }});
    openFirstCampaign(game);
    selectLevel(game, 0);
    // The stars change on the server while the levels are open, and the new login has to bring
    // them to the screen.
    game.server().run("stars", 102, 3);
    loseConnection(game);
    EXPECT_EQ(game.popups().size(), 1u);
    // 3 + 3 stars, counted from the new data; the one popup is still the same list of levels.
    EXPECT_TRUE(game.showsPart("6/6"));

    game.tap("tag_chest.png");
    game.closePopup();
    EXPECT_TRUE(game.showsPart("6/12"));
    game.tap("auto_run");
    // The level selected before the connection was lost must still be the selected one.
    EXPECT_EQ(game.lastRequest(), Request(40457).i32(101));
    EXPECT_EQ(progressOf(0).getClearTimes(), 1);
    EXPECT_THAT(game.complaints(), IsEmpty());
}

TEST(Campaign, TheServersRefusalsAreExplained) {
    Game game = Game::developed();
    openFirstCampaign(game);
    EXPECT_TRUE(game.shows("face_unknown.png")) << "the last level may drop three things";
    selectLevel(game, 0);

    // Each reason leads to an offer of what is missing: 20013 to energy and 20010 to tickets.
    for (const auto& [reason, missing] : {std::pair<int, int>{20013, Status::Energy}, {20010, ItemId::AutoRunTicket}}) {
        game.server().failNext(40457, reason);
        game.tap("auto_run");
        EXPECT_TRUE(game.shows("cancel") && game.showsPart(Player::status2Text(missing))) << reason;
        game.tap("cancel");
    }
    game.server().failNext(40457, 20014);
    game.tap("auto_run");
    EXPECT_TRUE(game.shows("challenge_reach_max"));

    // The same reason as above, but for another request: here 20013 means that the reset item is
    // missing, not energy.
    game.server().failNext(40454, 20013);
    game.tap(Target("tag_plus.png").near(' ' + tr("challenge") + ":0/5 "));
    EXPECT_TRUE(game.showsPart(Player::status2Text(ItemId::CampaignLevelReset)));
    game.tap("cancel");

    // A refused claim must also put out the chest's shine, as there is nothing left to collect.
    game.server().failNext(40458, 20019);
    game.tap("tag_chest.png");
    EXPECT_TRUE(game.shows("all_campaign_reward_claimed"));
    EXPECT_FALSE(game.shows("shine_gold_small.png"));
}

TEST(Campaign, ScreensWithoutRecordsShowNothingAndDoNothing) {
    Game game = Game::inCity();
    // Planted before the map is opened, because opening it sends the request that this answers.
    game.server().replyToNext(40451, Wire().i32(0).i32(0));
    openCampaignMap(game);
    EXPECT_FALSE(game.shows("tag_campaign_0.png"));
    EXPECT_FALSE(game.shows("tag_arrow_down.png"));

    // A target to look for, but no levels that drop it: the detail must name the target and offer
    // nothing to select.
    const auto noSources = makeRef<CampaignData>();
    noSources->setObtainRewardType(RewardType::Resource);
    noSources->setObtainTargetId(Status::Ore);
    showPopup(screens::createCampaignDetail(noSources));
    game.settle();
    EXPECT_TRUE(game.shows(Player::status2Text(Status::Ore)));
    EXPECT_FALSE(game.shows("tag_chest.png"));
    game.tap("auto_run");
    game.tap("start_a_level");
    // The last request is still the one from opening the map, so neither button has sent anything.
    EXPECT_EQ(game.lastRequest(), Request(40451));
    EXPECT_THAT(game.complaints(), IsEmpty());
}

/// On the world map, with an army that has just reached a lair.
class Lair : public testing::Test {
protected:
    void SetUp() override {
        game.server().run("lair");
        // The army's arrival must have been taken in before the map is opened.
        game.settle();
        game.tap("button_map.png");
        game.waitFor("tag_army_normal.png");
        // Remembers where the map stood, for the comparison in expectToBeBackOnTheMap().
        m_centre = centre();
    }

    void challenge() {
        game.tap("tag_army_normal.png");
        game.tap("challenge");
        game.stepUntil([&] { return game.shows("text_floor.png"); });
        game.settle();
    }

    void expectToBeBackOnTheMap() {
        game.waitFor("tag_army_normal.png");
        // Compares the whole of the last map query with the first one, so any other place would
        // show as a difference.
        EXPECT_EQ(centre(), m_centre);
        EXPECT_THAT(game.complaints(), IsEmpty());
    }

    // Built before SetUp() runs, and anew for each test.
    Game game = Game::developed();

private:
    /// Of the last query for the map.
    Wire centre() { return game.server().requests(40601).back(); }

    Wire m_centre;
};

TEST_F(Lair, AWinReturnsToTheSamePlace) {
    challenge();
    playCarefully(game);
    // A lair reports its win with a request of its own, and only once.
    EXPECT_EQ(game.server().requests(40613).size(), 1u);
    if (game.shows(LevelupPopupLayer::kTag)) game.closePopup();
    game.tap("continue");
    expectToBeBackOnTheMap();
}

TEST_F(Lair, LeavingCallsTheArmyHome) {
    challenge();
    game.tap("back");
    game.tap("ok");
    expectToBeBackOnTheMap();
    // The challenge, the order home and a fresh query for the map follow each other directly, with
    // no result in between.
    EXPECT_EQ(lastMessageIds(game, 3), (std::vector{40612, 40653, 40601}));
}

TEST_F(Lair, AdviceAfterADefeatLeadsToTheCity) {
    // Has to come before the challenge, which fetches the floors.
    game.server().run("floors", "deadly");
    challenge();
    playCarefully(game);
    game.tap("research_technology");
    game.stepUntil([&] { return game.shows(ScreenTag::City); });
    // The army is called home once, although the advice leads to the city and not back to the map.
    EXPECT_EQ(game.server().requests(40653).size(), 1u);
}

} // namespace
