/*
 * Plays the inventory, the gem merchant, the treasure map and the boosts through taps, and checks
 * requests, texts and item counts. A developed game starts with 12 of the items used here, so most
 * expected counts are 12 plus or minus what the test did. Tests that need another amount set it on
 * the server first. Using an item also decides whether its detail pane stays: it does while some
 * are left and goes with the last one.
 */
#include "data/items/GemShopItemData.h"
#include "data/items/Item.h"
#include "data/player/Player.h"
#include "data/text/StringResCache.h"
#include "data/worldmap/WorldMap.h"
#include "items/GearGame.h"
#include "items/inventory/InventoryItemDetailLayer.h"
#include "shell/Screens.h"

#include <gmock/gmock.h>

#include <cstdio>

using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr int kUseItem = 40007;
constexpr int kMerge = 40551;
constexpr int kBuyOffer = 40553;
constexpr int kTeleport = 40616;

constexpr int kAttackBoost = 2200;
constexpr int kChest = 4100;
constexpr int kTreasureMap = 4300;
// The ids of one kind of gem rise with its level, so adding 1 gives what three of them merge into,
// up to kBestRuby.
constexpr int kRuby = 5001;
constexpr int kBestRuby = 5004;

int held(int itemId) {
    return Player::getInstance()->getItemCount(itemId);
}

// The amount is set on the server, and settling lets it reach the player's records before a screen
// is opened on them.
void setItem(Game& game, int itemId, int amount) {
    game.server().setItem(itemId, amount);
    game.settle();
}

bool hasPane(const Game& game) {
    return game.find<InventoryItemDetailLayer>() != nullptr;
}

/// The row and column that the treasure map's popup names.
std::pair<int, int> treasureCell(const Game& game) {
    // The text names the column first, as X, while the pair returned has the row first. Without a
    // matching text both stay -1.
    int row = -1;
    int column = -1;
    for (const std::string& text : game.texts()) {
        // A result of 2 means that both numbers were read, which ends the search at the first such
        // text.
        if (std::sscanf(text.c_str(), "X:%d Y:%d 00:", &column, &row) == 2) break;
    }
    return {row, column};
}

} // namespace

TEST(Inventory, GemsAreBoughtAndMergedBooksAreReadAndATreasureMapIsFollowed) {
    Game game = Game::developed();
    game.tap("tag_gem_merchant.png");
    const int gem = Player::getInstance()->getGemShopItemDataArray()[1]->getItem()->getId();
    // The place is kept rather than the tag, so that the second tap hits the same card whatever it
    // shows after the purchase.
    const Point card = game.locate("tag_sale_off_70.png");
    game.tapAt(card);
    EXPECT_TRUE(game.shows("purchase_success") && game.shows("tag_tick_with_circle.png"));
    EXPECT_EQ(held(gem), 13);
    game.tapAt(card);
    // The server has still seen a single purchase, so the tap on the bought card sent nothing.
    EXPECT_THAT(game.server().requests(kBuyOffer), testing::ElementsAre(Request(kBuyOffer).i32(1)));
    game.tap("refresh");
    game.tap("ok");
    EXPECT_TRUE(game.shows("refresh_success"));
    EXPECT_FALSE(game.shows("tag_tick_with_circle.png"));
    game.closePopup();

    openItem(game, "gem", gem);
    game.tap("merge");
    EXPECT_TRUE(game.shows("get_reward"));
    game.tap("ok");
    // Merging takes three for one: 13 - 3 = 10 are left, and the next level goes from 12 to 13.
    EXPECT_TRUE(game.shows("Owned:10"));
    EXPECT_EQ(held(gem + 1), 13);

    openItem(game, "special", ItemId::BookOfLeadership);
    game.tap("use");
    game.tap("use_all");
    EXPECT_EQ(game.lastRequest(), Request(kUseItem).i32({ItemId::BookOfLeadership, 12}));
    EXPECT_TRUE(game.shows(tr("troop_size_reach", Player::getInstance()->getFinalTroopSize(), 0)));
    // All 12 books are used, so the item's card and its pane both disappear.
    EXPECT_FALSE(hasPane(game) || game.shows("bg_item_3900.png"));

    openItem(game, "special", kTreasureMap);
    game.tap("use");
    EXPECT_TRUE(game.shows("found_gold_mine_failed"));
    // The cell has to be read now and compared later, as it is known only from the popup's text.
    const auto [row, column] = treasureCell(game);
    game.advance(61s);
    // After 61 seconds the countdown behind the cell has run out and the cell stands alone.
    EXPECT_TRUE(game.shows(strFormat("X:%d Y:%d", column, row)));
    game.tap("go_to");
    const WorldMap* map = screens::currentWorldMap();
    ASSERT_TRUE(map);
    EXPECT_EQ(std::pair(map->getInitialRow(), map->getInitialColumn()), std::pair(row, column));
    EXPECT_THAT(game.complaints(), IsEmpty());
}

TEST(Inventory, TheButtonFollowsTheItem) {
    Game game = Game::developed();
    // Two are one short of a merge, so the tap is answered without a request. The gem one level
    // higher has enough, so there the same text comes from the server's refusal.
    setItem(game, kRuby, 2);
    setItem(game, kChest, 1);
    openItem(game, "gem", kRuby);
    expectTurnedDown(game, "merge", tr("gem_merge_condition", 3));
    openItem(game, "gem", kBestRuby);
    expectTurnedDown(game, "merge", "gem_level_reaches_max");
    openItem(game, "gem", kRuby + 1);
    expectRefused(game, kMerge, {"merge"}, {{20013, tr("gem_merge_condition", 3)}});

    openItem(game, "special", ItemId::CasinoChip);
    EXPECT_FALSE(game.shows("use") || game.shows("merge"));

    openItem(game, "war", kAttackBoost);
    expectRefused(game, kUseItem, {"use"}, {{20013, "item_use_out"}});
    game.tap("use");
    // The refused attempt cost nothing: 12 becomes 11 only with this use.
    EXPECT_TRUE(game.shows("use_success") && game.shows("Owned:11"));

    openItem(game, "chest", kChest);
    game.tap("use");
    EXPECT_TRUE(game.shows("get_reward"));
    // The single chest is used up, so its pane closes.
    EXPECT_FALSE(hasPane(game));
}

TEST(Inventory, BooksAreCountedAfreshAndARiskIsAskedAbout) {
    Game game = Game::developed();
    setItem(game, ItemId::BookOfLeadership, 70);
    openItem(game, "special", ItemId::BookOfLeadership);
    // The connection breaks before the amount is chosen, so the 60 left must be counted from the
    // records of the new login.
    loseConnection(game);
    game.tap("use");
    game.tap("use_10");
    EXPECT_TRUE(game.shows("Owned:60"));
    game.tap("use");
    game.tap("use_1");
    EXPECT_EQ(game.lastRequest(), Request(kUseItem).i32({ItemId::BookOfLeadership, 1}));
    EXPECT_TRUE(game.shows("Owned:59"));

    // Whatever the chance has above 1000 is spent at ten a book. A chance of 1300 would cover 30
    // books, and the prompt would name the other 59 - 30 = 29.
    const int safe = (Player::getInstance()->getFinalTroopSizeUpgradeChance() - 1000) / 10;
    game.tap("use");
    game.tap("use_all");
    EXPECT_TRUE(game.shows(tr("use_book_of_leadership_may_fail", 59 - safe)));
    game.tap("ok");
    // Agreeing to the risk sends all 59 books, not just those sure to work.
    EXPECT_EQ(game.lastRequest(), Request(kUseItem).i32({ItemId::BookOfLeadership, 59}));

    // With fewer than ten books no amount is asked for, and the first tap uses one.
    setItem(game, ItemId::BookOfLeadership, 9);
    openItem(game, "special", ItemId::BookOfLeadership);
    game.tap("use");
    EXPECT_EQ(game.lastRequest(), Request(kUseItem).i32({ItemId::BookOfLeadership, 1}));
}

TEST(Inventory, ATeleportTakesTheMapAlongOnlyOnTheMap) {
    Game game = Game::developed();
    openItem(game, "war", ItemId::RandomTeleport);
    expectRefused(game, kTeleport, {"use", "ok"},
                  {{20010, "cannot_teleport_due_to_troop_march"}, {20014, "not_enough_free_map_slot"}});
    // This reason takes the pane away, unlike the two refusals above, after which the same popups
    // must still be open.
    game.server().failNext(kTeleport, 20013);
    game.tap("use");
    game.tap("ok");
    EXPECT_EQ(game.lastRequest(), Request(kTeleport).i32({-1, -1, 0}));
    EXPECT_FALSE(hasPane(game));
    game.closeAllPopups();

    // The last number in the request tells whether the player is on the map: 0 from the city, 1
    // from here.
    game.tap("button_map.png");
    openItem(game, "war", ItemId::RandomTeleport);
    game.tap("use");
    game.tap("ok");
    // Looked up by its id, so that requests sent after the teleport don't matter.
    EXPECT_EQ(game.server().requests(kTeleport).back(), Request(kTeleport).i32({-1, -1, 1}));
    EXPECT_TRUE(game.shows("city_teleport_success") && game.shows("Owned:11"));
}

TEST(GemMerchant, RefusalsAreExplainedAndCardsWithoutAnOfferAreHidden) {
    Game game = Game::developed();
    game.tap("tag_gem_merchant.png");
    expectRefused(game, kBuyOffer, {"tag_sale_off_50.png"}, {{20019, "already_purchased"}});
    game.server().failNext(kBuyOffer, 20013);
    game.tap("tag_sale_off_10.png");
    EXPECT_TRUE(game.shows(tr("not_enough", Player::status2Text(Status::Honor))));

    // The card's place must be found before the connection is lost, because the cards are gone
    // after the new login.
    const Point card = game.locate("tag_sale_off_70.png");
    loseConnection(game);
    game.tapAt(card);
    EXPECT_FALSE(game.shows("bg_tex_0.png"));
    EXPECT_TRUE(game.shows("00:00:00"));
    // Both are the refused purchases above. The tap after the loss must not buy anything, as the
    // offer it was meant for is no longer there.
    EXPECT_THAT(game.server().requests(kBuyOffer), SizeIs(2));
}

TEST(Boosts, ABoughtBoostCountsDownAndIsNotReplacedUnasked) {
    Game game = Game::developed();
    // With none in the inventory, the popup offers "purchase_and_use".
    setItem(game, kAttackBoost, 0);
    game.tap("button_up.png");
    game.tap("bg_item_2200.png");
    game.tap("purchase_and_use");
    while (game.popups().size() > 1) game.closePopup();
    game.advance(1s);
    // The text is cut within the seconds, so anything from 29:50 to 29:59 will do and the exact
    // moment of the purchase doesn't matter.
    EXPECT_TRUE(game.shows("Troop Attack:+20.0%") && game.showsPart("Time left: 00:29:5"));
    game.advance(1min);
    EXPECT_TRUE(game.showsPart("Time left: 00:28:5"));

    game.tap("bg_item_2200.png");
    EXPECT_TRUE(game.shows("boost_replace_prompt"));
    game.tap("ok");
    // Agreeing to the prompt only leads on to the purchase; nothing has been replaced yet.
    EXPECT_TRUE(game.canTap("purchase_and_use"));
    game.closePopup();

    // Together with the minute before, this passes the boost's 30 minutes, so the next tap leads
    // to the purchase without the prompt.
    game.advance(30min);
    EXPECT_TRUE(game.shows("Troop Attack"));
    game.tap("bg_item_2200.png");
    EXPECT_TRUE(game.canTap("purchase_and_use"));
}
