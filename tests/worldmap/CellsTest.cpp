// What a tap on a cell leads to: gates, bookmarks, scouting, and the wonder.

#include "data/progress/FeatureUnlock.h"
#include "worldmap/MapGame.h"

#include <gtest/gtest.h>

namespace {

// Asks the game's own table, so the tests do not depend on how the text is worded.
std::string lockedText(Feature feature) {
    return FeatureUnlockCache::getInstance()->getLockedText(feature);
}

TEST(MapCells, AYoungCityIsToldWhatOpensEachKind) {
    Game game = Game::inCity({.prepare = [](StandIn& server) { server.setBuilding(0, 2); }});
    enterMap(game);
    // A closed cell answers with a text alone; an open popup would mean that the tap got through.
    const auto expectToast = [&](Cell cell, const std::string& text) {
        tapCell(game, cell);
        EXPECT_TRUE(game.showsPart(text)) << cell << ": " << text;
        EXPECT_TRUE(game.popups().empty()) << cell;
    };
    expectToast(kHome, "This is your city");
    expectToast(kFoodLair, lockedText(Feature::Lair));
    expectToast(kWonder, lockedText(Feature::Wonder));

    // With these buildings a tap gets past the general lock on lairs and meets the condition of
    // the particular lair.
    game.server().setBuilding(0, 3);
    game.server().setBuilding(10, 1);
    game.advance(5s);
    // expectToast demands that no popup is open, so whatever the new buildings brought up has to
    // go first.
    game.closeAllPopups();
    expectToast(kHighLair, "Opens at Hospital level 10");
    expectToast(kHonorLair, lockedText(Feature::GemShop));

    tapCell(game, kHostileCity);
    EXPECT_TRUE(game.showsPart("Hero cannot be captured")) << "there is no prison";
    for (const char* hostileAct : {"attack_city", "recon_city"}) {
        // Both acts give the same text. The pause keeps the toast of the first from being counted
        // for the second.
        game.advance(3s);
        game.tap(hostileAct);
        EXPECT_TRUE(game.shows(lockedText(Feature::HostilePlayer))) << hostileAct;
    }
}

TEST(MapCells, ABookmarkLeadsBackUntilItIsRemoved) {
    MapGame game;
    tapCell(game, kFarm);
    game.tap("save");
    const auto saveAs = [&](const char* alias) {
        game.tap("bg_text_8.png");
        game.type(alias);
        game.tap("ok");
    };
    // Brackets are refused. The alias without them goes to the server, which is told to refuse it
    // once.
    saveAs("[corn]");
    EXPECT_TRUE(game.shows("input_contain_special_char"));
    game.server().failNext(40602, 20011);
    saveAs("Corn");
    EXPECT_TRUE(game.shows("You can keep at most 5 bookmarks."));
    // failNext covers a single request, so the same form can be confirmed again and the bookmark
    // is saved.
    game.tap("ok");
    // The request carries the row first, 301 and then 299, while the bookmark's label below shows
    // the column first: (299,301).
    EXPECT_EQ(game.lastRequest(), Request(40602).str("Corn").i32({kFarm.row, kFarm.column}));
    game.closePopup();

    // Moves the view far away, so that landing on the farm can only come from the bookmark.
    searchFor(game, {50, 500});
    EXPECT_EQ(centerCell(), (Cell{50, 500}));
    game.tap("tag_bookmark.png");
    game.tap("Corn Location (299,301)");
    EXPECT_EQ(centerCell(), kFarm);
    EXPECT_TRUE(showsOn(game, kFarm, "map_item_farm_0.png"));

    game.tap("tag_bookmark.png");
    game.tap("remove");
    EXPECT_FALSE(game.showsPart("Corn"));
    // Only the entry goes; the list of bookmarks stays open.
    EXPECT_EQ(game.popups().size(), 1u);
}

TEST(MapCells, ACampAndACaptiveTellOfTheirOwners) {
    MapGame game;
    tapCell(game, kCaptivesCity);
    EXPECT_TRUE(game.shows("Isolde(captured)"));
    EXPECT_TRUE(game.showsPart("Hero can be captured"));
    game.tap("add_contact");
    EXPECT_TRUE(game.shows("add_success"));
    game.tap("mail");
    EXPECT_EQ(game.popups().size(), 1u) << "the composer follows the cell's popup";
    EXPECT_TRUE(game.shows("Isolde"));
    EXPECT_FALSE(game.shows("tag_plus.png")) << "the recipient is given";
    game.closePopup();

    tapCell(game, kHostileCamp);
    // A refusal leaves the cell's popup open, so these steps can be repeated without another tap
    // on the map. Success closes it.
    const auto scout = [&] {
        game.tap("recon_city");
        game.tap("ok");
    };
    expectRefusals(game, 40608, scout, {{20009, "map_player_not_exist_title"}, {20011, "troop_march_size_reach_max"}});
    scout();
    EXPECT_TRUE(game.shows("scout_is_sent"));
    EXPECT_TRUE(game.popups().empty());
}

TEST(Wonder, TheKingTaxesReinforcesAndGrantsATitle) {
    MapGame game([](StandIn& server) { server.run("king"); });
    tapCell(game, kWonder);
    // Counts the red dots on the screen. Two are there at first, and a successful tax takes one of
    // them away.
    const auto dots = [&] { return game.findAll("bg_red_circle.png").size(); };
    EXPECT_EQ(dots(), 2u);
    expectRefusals(
        game, 40519, [&] { game.tap("tax"); },
        {{20025, "no_right_to_tax"}, {20013, "tax_can_only_be_done_when_in_truce"}, {20019, "already_taxed"}});
    game.tap("tax");
    EXPECT_EQ(dots(), 1u);

    game.tap("enemy_army");
    EXPECT_TRUE(game.shows("bg_army_status_attack_wonder.png"));
    game.closePopup();

    game.tap("garrison");
    game.tap(Target("reinforce").nth(0));
    launchAll(game);
    // Compares only the beginning of the request, since the rest depends on the troops that
    // launchAll picked.
    EXPECT_TRUE(game.lastRequest().bytes().starts_with(Request(40610).i64(-1).i32({-1, -1}).bytes()));
    game.closeAllPopups();
    EXPECT_FALSE(game.shows("trail_0.png")) << "the way to the wonder is not known";

    tapCell(game, kHostileCity);
    game.tap("player_title");
    game.tap(Target("detail").near("Treasurer"));
    expectRefusals(game, 40520, [&] { game.tap("grant_title"); },
                   {{20025, "only_king_allowed_to_do_this"},
                    {20019, "player_already_has_a_title"},
                    {20008, "title_is_hold_by_another_player"}});
    game.tap("grant_title");
    EXPECT_TRUE(game.shows("Holder:Mordred"));

    // The same title is opened again: now that it has a holder, it can be cancelled but not
    // granted.
    game.tap(Target("detail").near("Treasurer"));
    EXPECT_FALSE(game.shows("grant_title"));
    game.tap("cancel_title");
    EXPECT_FALSE(game.shows("Holder:Mordred"));
    game.closePopup();
    EXPECT_TRUE(game.canTap("recon_city")) << "the city's popup is back";
}

TEST(Wonder, ItsKingIsScoutedOnceThePlayerAgrees) {
    MapGame game([](StandIn& server) { server.run("wonder Mordred"); });
    tapCell(game, kWonder);
    game.tap("recon_city");
    // Declining must send nothing. The count of one at the end then proves that only the agreed
    // attempt reached the server.
    game.tap("cancel");
    EXPECT_TRUE(game.server().requests(40608).empty());
    game.tap("recon_city");
    game.tap("ok");
    EXPECT_EQ(game.server().requests(40608).size(), 1u);
    EXPECT_TRUE(game.shows("scout_is_sent"));
}

TEST(Wonder, ALonerCannotTakeAVacantWonderNorScoutIt) {
    MapGame game([](StandIn& server) { server.run("alliance none"); });
    // The alliance is removed while the game is being prepared, the wonder's owner only after the
    // map has been entered.
    game.server().run("wonder none");
    tapCell(game, kWonder);
    // The three acts are refused for different reasons: taking the wonder needs an alliance,
    // scouting needs somebody to hold it, and a garrison is left to the king's alliance.
    game.tap("attack_city");
    EXPECT_TRUE(game.shows("you_need_a_alliance_to_conquer_wonder"));
    game.tap("recon_city");
    EXPECT_TRUE(game.shows("wonder_is_vacant_title"));
    game.tap("garrison");
    EXPECT_TRUE(game.shows("only_king_alliance_can_do_this"));

    game.tap("button_search.png");
    game.closePopup();
    // The search button of the wonder's popup must leave the view on the wonder.
    EXPECT_EQ(centerCell(), kWonder);
}

} // namespace
