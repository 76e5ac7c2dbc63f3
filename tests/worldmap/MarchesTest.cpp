// Armies from the troop selection to their return.

#include "data/items/ItemId.h"
#include "data/orders/PendingOrderTroopMarch.h"
#include "data/player/Player.h"
#include "data/worldmap/WorldMap.h"
#include "shell/Screens.h"
#include "shell/widgets/ReconUnitSprite.h"
#include "support/Arena.h"
#include "worldmap/MapGame.h"

#include <gtest/gtest.h>

namespace {

// Tests tap this button to open the list of armies, and its absence shows that no army is left out
// on the map.
constexpr const char* kArmyButton = "tag_army_normal.png";
// The troop selection has a "max" in its rows as well, so the text alone would be ambiguous; the
// one beside the launch button is meant.
const Target kMaxOfAll = Target("max").near("launch_attack");

/// A city with a march size of 100; 30, 50 and 40 warriors of tiers 1 to 3; and rams and traps.
Game gameWithThreeTiers() {
    // The three warrior tiers add up to 30 + 50 + 40 = 120, deliberately more than the march size
    // of 100, so that the limit comes into play.
    return Game::inCity({.prepare = [](StandIn& server) {
        server.setBuilding(0, 2);
        for (const auto& [troop, amount] : {std::pair{101, 0}, {301, 0}, {201, 30}, {202, 50}, {203, 40}, {501, 9}})
            server.setTroop(troop, amount);
    }});
}

bool lastRequestStartsWith(Game& game, int id, const Wire& fields) {
    // Only the latest request with this id is compared, and only its beginning, so the fields that
    // follow may vary. With empty fields the check comes down to whether such a request was sent.
    // The test for emptiness has to come first, because back() needs an element.
    const std::vector<Wire> requests = game.server().requests(id);
    return !requests.empty() && requests.back().bytes().starts_with(Request(id).add(fields).bytes());
}

TEST(TroopSelection, NoWayOfChoosingExceedsTheMarchSize) {
    Game game = gameWithThreeTiers();
    // The sums below hold only for a march size of 100, so the test stops here if the city was set
    // up differently.
    ASSERT_EQ(Player::getInstance()->getFinalTroopSize(), 100);
    enterMap(game);
    tapCell(game, kFarm);
    game.tap("harvest");
    game.tap("launch_attack");
    EXPECT_TRUE(game.shows("select_troop_amount"));
    // No troops are chosen yet, so there is no marching time to show; it appears once the sliders
    // have been moved.
    EXPECT_FALSE(game.showsPart("Time:"));

    for (const size_t row : {0, 1, 2}) game.drag(Target("bar_thumb_0.png").nth(row), {600, 0});
    EXPECT_TRUE(game.shows("March size:100/100"));
    EXPECT_TRUE(game.showsPart("Time:"));
    // Raising one row when the march is already full must not lift the total above 100; troops
    // have to give way in another row.
    game.tap(Target("max").nth(2));
    EXPECT_TRUE(game.shows("March size:100/100"));

    launchAll(game);
    // The request lists four pairs of troop and amount, a row with nothing chosen included: 10 + 0
    // + 50 + 40 = 100. The first tier has given up 20 of its 30 warriors.
    EXPECT_EQ(game.lastRequest(), Request(40605).i32({kFarm.row, kFarm.column, 4, 201, 10, 401, 0, 202, 50, 203, 40}));
}

TEST(TroopSelection, ARowScrolledOutOfSightTakesNoTouch) {
    MapGame game;
    tapCell(game, kFarm);
    game.tap("harvest");
    // The fourth row only peeps in; its slider lies beyond the list, level with the buttons.
    game.tapAt(game.at(0.45f, 0.13f));
    // Nothing had been chosen before, so a total of 0 proves that the touch reached no slider.
    EXPECT_TRUE(game.showsPart("March size:0/"));
}

TEST(TroopSelection, ARefusalIsExplainedAndTheChoiceKept) {
    MapGame game;
    const auto launch = [&] { game.tap("launch_attack"); };
    tapCell(game, kHostileCamp);
    game.tap("attack_camp");
    game.tap(kMaxOfAll);
    // Each code is paired with the text that it must bring up. The meaning of a code depends on
    // the request: 20008 speaks of an ally here, but of a controlled wonder in the answers to
    // 40614 below.
    expectRefusals(game, 40615, launch,
                   {{20011, "troop_march_size_reach_max"},
                    {20010, "attack_player_not_cooldown"},
                    {20008, "cannot_attack_your_ally"}});
    game.server().replyToNext(40615, Wire().i32({1, 20009, 9999})); // too few of a troop that the player lacks
    launch();
    // The selection is still open and usable after the refusal, so the player can launch again
    // without starting over.
    EXPECT_TRUE(game.canTap("launch_attack"));
    game.closeAllPopups();

    tapCell(game, kWonder);
    game.tap("attack_city");
    game.tap("attack_immediately");
    game.tap(kMaxOfAll);
    // The same launch button now sends 40614, because the target is the wonder and no longer a
    // camp.
    expectRefusals(game, 40614, launch,
                   {{20010, "you_need_a_alliance_to_conquer_wonder"},
                    {20025, "only_alliance_leader_can_rally_wonder"},
                    {20008, "wonder_already_controlled_title"},
                    {20013, "wonder_in_truce_title"}});
}

TEST(Marches, AHarvestGoesWorksAndEmptiesItsSite) {
    MapGame game;
    tapCell(game, kFarm);
    game.tap("harvest");
    launchAll(game);
    EXPECT_TRUE(game.popups().empty());
    EXPECT_TRUE(game.showsPart("Marching to (299,301)")) << "the order list has unfolded";
    EXPECT_TRUE(game.shows("trail_0.png"));

    // Six seconds bring the army to the farm; the gear then marks the site as being worked, and
    // the trail is gone.
    game.advance(6s);
    game.settle();
    EXPECT_TRUE(showsOn(game, kFarm, "tag_gear_0.png"));
    EXPECT_FALSE(game.shows("trail_0.png"));
    tapCell(game, kFarm);
    EXPECT_TRUE(game.shows("Occupier:" + Player::getInstance()->getNickName()));
    // The site no longer holds its full 1000, so the harvest is already being counted while the
    // popup is open.
    EXPECT_FALSE(game.showsPart("Left:1000 "));
    game.closePopup();

    // The count is taken before the long wait. If it is unchanged afterwards, the empty site
    // vanished from the map without the map being queried again.
    const size_t queries = game.server().requests(kMapQuery).size();
    game.advance(100s);
    EXPECT_FALSE(showsOn(game, kFarm, "map_item_farm_0.png"));
    EXPECT_EQ(game.server().requests(kMapQuery).size(), queries);
    // The way home takes as long as the way out, and once it is over neither a trail nor the army
    // button may remain.
    game.advance(6s);
    EXPECT_FALSE(game.shows("trail_0.png"));
    EXPECT_FALSE(game.shows(kArmyButton));
}

TEST(Marches, ARallyUnderAShieldAsksFirst) {
    // The shield is put up for an hour, far longer than the test runs, so its disappearance at the
    // end can't be due to its time running out.
    MapGame game([](StandIn& server) { server.run("effect anti_attack 1", 1h); });
    const char* shield = "map_city_anti_attack.png";
    EXPECT_TRUE(showsOn(game, kHome, shield));
    tapCell(game, kHostileCity);
    game.tap("recon_city");
    game.tap("ok");
    EXPECT_TRUE(lastRequestStartsWith(game, 40608, Wire().i32({kHostileCity.row, kHostileCity.column})));
    EXPECT_TRUE(game.popups().empty());

    tapCell(game, kHostileCity);
    game.tap("attack_city");
    game.tap("Rally 5 min");
    launchAll(game);
    // Declining the question must send nothing, and it leaves the troop selection open, which is
    // why the launch button can be tapped again at once.
    game.tap("cancel");
    EXPECT_TRUE(game.server().requests(40607).empty());
    game.tap("launch_attack");
    game.tap("ok");
    // The id is asked of the server rather than written down here, so the expected request stays
    // right if ids are handed out differently.
    const int64_t mordred = std::stoll(game.server().run("as Mordred get id"));
    EXPECT_TRUE(
        lastRequestStartsWith(game, 40607, Wire().i32({kHostileCity.row, kHostileCity.column}).i64(mordred).i32(2)));
    // The shield falls only after the rally has really been launched; a second is allowed for the
    // map to show it.
    game.advance(1s);
    EXPECT_FALSE(showsOn(game, kHome, shield));
}

TEST(Marches, AnArmyAtALairIsAnnouncedAndRunsItAutomatically) {
    MapGame game;
    tapCell(game, kFoodLair);
    game.tap("attack_city");
    launchAll(game);
    // The pointer belongs to an army that has arrived, so it must be missing while the army is
    // still marching.
    EXPECT_FALSE(game.shows("tag_pointer.png"));
    game.advance(8s);
    game.settle();
    EXPECT_TRUE(game.shows("tag_pointer.png"));

    game.tap(kArmyButton);
    // The refusals come first because the run that succeeds below changes the army's state and
    // opens the victory popup.
    expectRefusals(game, 40617, [&] { game.tap("auto_run"); },
                   {{20009, "troop_not_exist"},
                    {20010, "troop_status_is_not_suitable_for_challenge"},
                    {20007, "lair_site_not_exsit_title"},
                    {20025, "three_star_clear_first"}});
    game.tap("auto_run");
    EXPECT_GE(game.popups().size(), 2u) << "the victory lies over the list";
    game.closeAllPopups();
    // The automatic run leaves the map centred on the lair and takes the pointer away, as there is
    // nothing left to announce.
    EXPECT_EQ(centerCell(), kFoodLair);
    EXPECT_FALSE(game.shows("tag_pointer.png"));
}

TEST(Marches, ALairIsFoughtAndTheMapReturnsToWhereItWas) {
    MapGame game([](StandIn& server) { server.run("lair"); });
    // The map is moved to a cell of its own choosing, so that returning there can be told apart
    // from being centred on the lair or the city.
    searchFor(game, {310, 290});
    game.tap(kArmyButton);
    game.tap("bg_army_status_attack_lair.png");
    // An army that already stands at its lair has no march to shorten.
    EXPECT_FALSE(game.shows("accelerate"));
    game.tap(Target("challenge").near("withdraw"));
    // The fight can only be played on the combat screen, so the test ends here if the challenge
    // did not open it.
    ASSERT_TRUE(game.shows(ScreenTag::Combat));

    arena::playCarefully(game);
    game.closeAllPopups();
    game.waitFor("tag_self_city.png");
    EXPECT_EQ(centerCell(), (Cell{310, 290}));
}

TEST(Marches, ASpedUpArmyHurriesOnTheMap) {
    MapGame game;
    game.server().run("site 301 330 food 1");
    searchFor(game, {301, 330});
    tapCell(game, {301, 330});
    game.tap("harvest");
    launchAll(game);
    // The march is looked up anew on each call: the player supplies the order's id, and the map
    // window finds the march by that id and the player's. Both lookups are dereferenced unchecked,
    // so call this only while an army is on its way.
    const auto remaining = [] {
        const Player* self = Player::getInstance();
        const int orderId = self->getPendingOrderByType(OrderType::TroopMarch)->getId();
        return mapWindow().getPendingOrderTroopMarch(orderId, self->getID())->getGoTimeRemain();
    };
    const int64_t before = remaining();

    game.tap(kArmyButton);
    game.tap("bg_army_status_harvest.png");
    game.tap("accelerate");
    game.tap(Target("use").nth(1));
    // The time has to fall below half, which the few moments spent in the popups could not
    // explain. The halving is in whole numbers: from 41 the limit is 20, so 19 passes and 20
    // fails.
    EXPECT_LT(remaining(), before / 2);
}

TEST(Marches, ACampIsPitchedInspectedAndWithdrawn) {
    MapGame game;
    tapCell(game, kVacant);
    game.tap("occupy_coord");
    launchAll(game);
    game.advance(10s);
    game.settle();
    EXPECT_TRUE(showsOn(game, kVacant, "map_item_self_camp_0.png"));

    tapCell(game, kVacant);
    game.tap("bg_army_status_camp.png");
    // A standing camp isn't marching, so the attempt to hurry it is answered with an explanation
    // and the options stay open for the detail.
    game.tap("accelerate");
    EXPECT_TRUE(game.shows("cannot_speed_up_for_this_status"));
    game.tap("detail");
    EXPECT_TRUE(game.shows("Troops:700"));
    game.closePopup();

    game.tap("bg_army_status_camp.png");
    game.tap("withdraw");
    EXPECT_TRUE(game.popups().empty());
    // Withdrawing closes all popups and leaves the view where it was, so the missing camp picture
    // below means that the camp is gone and not merely out of sight.
    EXPECT_EQ(centerCell(), kVacant);
    EXPECT_FALSE(game.shows("map_item_self_camp_0.png"));
}

TEST(Marches, AnArmysDetailStandsItsUnitsInTwoColumnsCentredAtAFifthAndThreeFifths) {
    Game game = Game::inCity({.developed = true, .prepare = [](StandIn& server) { server.run("lair"); }});
    game.tap(kArmyButton);
    game.tap("bg_army_status_attack_lair.png");
    game.tap("detail");
    const Node* container = game.find<ReconUnitSprite>()->getParent();
    const Rect area = container->getWorldBoundingBox();
    std::vector<float> centres;
    // The container may hold other children too, so only the units are measured. Each centre
    // becomes a fraction of the container's width: with a left edge at 100 and a width of 500, a
    // centre at 200 gives 0.2 and one at 400 gives 0.6.
    for (const Ref<Node>& child : container->getChildren())
        if (dynamic_cast<const ReconUnitSprite*>(child.get()))
            centres.push_back((child->getWorldBoundingBox().centre().x - area.x) / area.width);
    // Without this check the loop below would pass on an empty list.
    ASSERT_EQ(centres.size(), 4u);
    // Units fill the columns row by row: 0 and 2 stand at 0.2, 1 and 3 at 0.6.
    for (size_t index = 0; index < centres.size(); ++index)
        EXPECT_NEAR(centres[index], index % 2 == 0 ? 0.2f : 0.6f, 0.001f) << "unit " << index;
}

TEST(Marches, FromTheCityTheListFollowsAnArmyHomeOrLeadsToIt) {
    Game game = Game::inCity({.developed = true, .prepare = [](StandIn& server) {
                                  server.run("camp 300 299");
                                  server.run("lair");
                              }});
    game.tap(kArmyButton);
    game.tap("bg_army_status_camp.png");
    game.tap("withdraw");
    // The list stays open and changes its entry in place, from camp to return, and drops it when
    // the army is home.
    EXPECT_TRUE(game.shows("bg_army_status_return.png"));
    game.advance(8s);
    EXPECT_FALSE(game.shows("bg_army_status_return.png"));

    // The second army is untouched by the first one's withdrawal; going to it leaves the city, so
    // the map has to appear before its centre can be read.
    game.tap("bg_army_status_attack_lair.png");
    game.tap("go_to");
    game.waitFor("tag_self_city.png");
    EXPECT_EQ(centerCell(), kFoodLair);
}

TEST(Marches, AnAttackerSetsOffTheWarningAndCanBeScouted) {
    MapGame game;
    EXPECT_FALSE(game.shows("bg_red.png"));
    game.server().run("attack", 1min);
    // The client needs a moment to learn of the attack; the warning has to be up within 2.5
    // seconds, long before the army arrives.
    game.advance(2500ms);
    EXPECT_TRUE(game.shows("bg_red.png"));

    game.tap(kArmyButton);
    game.tap("enemy_troop");
    game.tap("bg_army_status_attack_city.png");
    EXPECT_EQ(game.popups().size(), 1u) << "an enemy has no options";
    game.tap("recon_city");
    game.tap("ok");
    EXPECT_TRUE(game.showsPart("Troops:"));
    game.closeAllPopups();

    // Together with the 2.5 seconds above, this passes the minute that the attack takes, so the
    // warning must have ended.
    game.advance(70s);
    EXPECT_FALSE(game.shows("bg_red.png"));
}

TEST(Marches, AnAllysRallyIsJoinedThroughAnUnlockedSlot) {
    MapGame game;
    openAllyRally(game);
    // A single slot is open at first. The second "reinforce" tapped further down exists only once
    // a slot has been unlocked.
    EXPECT_EQ(game.findAll("reinforce").size(), 1u);
    game.scrollTo("unlock");
    game.tap(Target("unlock").nth(0));
    expectRefusals(game, 40321, [&] { game.tap("for_self"); },
                   {{20010, "rally_already_end_title"},
                    {20006, "army_slot_cannot_unlock_for_leader"},
                    {20008, "army_slot_exist_for_player"}});
    // This refusal differs from those above: instead of just explaining itself, it leads to the
    // offer of an item.
    game.server().failNext(40321, 20013);
    game.tap("for_other");
    // The last field tells the two choices apart: 0 for another player, 1 for oneself. The 3
    // before it is the same in both.
    EXPECT_TRUE(game.lastRequest().bytes().ends_with(Wire().i32({3, 0}).bytes()));
    EXPECT_TRUE(game.showsPart(Player::status2Text(ItemId::WarHorn))) << "the horn is offered";
    game.tap("cancel");
    game.tap("for_self");
    EXPECT_TRUE(game.lastRequest().bytes().ends_with(Wire().i32({3, 1}).bytes()));
    EXPECT_TRUE(game.shows(Player::getInstance()->getNickName()));

    game.tap(Target("reinforce").nth(1));
    EXPECT_TRUE(game.shows("Target:Reinforce Aldric"));
    launchAll(game);
    // No fields are given, so this checks only that the request to join was sent.
    EXPECT_TRUE(lastRequestStartsWith(game, 40322, {}));
    game.closeAllPopups();
    EXPECT_TRUE(game.showsPart("Marching to (297,301)"));
}

} // namespace
