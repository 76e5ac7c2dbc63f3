/*
 * Buys, uses and browses in the shop and among the VIP privileges, checking the request sent, the
 * player's amounts and the screen after each step. A shop is reached through the city's own
 * buttons or directly through open, which names a group and a mode. Refusals are queued with
 * failNext before the tap that is to meet them. Popups stack up, so the tests count and close them
 * to get back to the shop beneath.
 */
#include "data/items/Shop.h"
#include "data/items/VIP.h"
#include "items/GearGame.h"
#include "items/ProgressGame.h"
#include "items/shop/PurchaseItemListLayer.h"
#include "shell/Requests.h"
#include "shell/Screens.h"
#include "yk/util/Utils.h"

namespace {

using testing::SizeIs;

// One number serves as the offer, the item in stock and part of the row's picture, as in
// bg_item_2000.png.
constexpr int kPeaceShield = 2000;
constexpr int kTreasureMap = 4300;

// Skips the way through the city. The shop has to settle before its rows are looked at.
void open(Game& game, ShopGroupType type, ShopMode mode) {
    openShop(type, mode);
    game.settle();
}

// The offer must belong to the given group, since no other is searched.
std::string nameOf(ShopGroupType group, int offerId) {
    return Utils::getById(Shop::getInstance()->getShopGroup(group)->getItemArray(), offerId)->getName();
}

TEST(Shop, GoldDustAndAGoldPackAreBoughtFromTheShopBehindTheHeadersButton) {
    // The semicolon in the name matters for the payment command below, which is split at
    // semicolons into 11 parts: a name put in as it is would make 12.
    Game game =
        Game::inCity({.developed = true, .prepare = [](StandIn& server) { server.run("set", "nickname", "\"A;B\""); }});
    ASSERT_EQ(me().getNickName(), "A;B");
    openFunction(game, "shop");
    EXPECT_EQ(game.lastRequest(), Request(MessageId::QueryPurchase).i32(104));
    EXPECT_EQ(game.find<PurchaseItemListLayer>()->getShopGroup()->getType(), ShopGroupType{104});
    game.tap(Target("buy").nth(0));
    EXPECT_TRUE(game.shows("300/1500"));

    const int gold = me().getGold();
    game.tap("convert");
    EXPECT_THAT(game.popups(), SizeIs(3)) << "two shops, and the rewards once";
    EXPECT_GT(me().getGold(), gold);
    game.closePopup();

    tapInRow(game, "bg_item_21.png", "buy");
    EXPECT_THAT(Utils::splitString(game.java().commands("pay").at(0), ";"), SizeIs(11));
    // The payment arrives some time after the command, so the game is stepped until the charged
    // gold has risen above the 300 it began with.
    game.stepUntil([] { return me().getGoldCharged() > 300; });
    game.settle();
    while (game.popups().size() > 2) game.closePopup();
    // The text is the gold charged and the gold needed. The second number has moved from 1500 to
    // 5000, so the pack must carry the player past the first threshold.
    EXPECT_TRUE(game.shows(std::to_string(me().getGoldCharged()) + "/5000")) << "on the way to VIP 3";

    game.closePopup();
    EXPECT_TRUE(game.shows(Utils::Num2String(me().getGold()))) << "the first shop is back, with the new stock";
}

TEST(Shop, TheGoldPlusOfTheCitySellsGoldOutright) {
    Game game = Game::inCity();
    game.tap("tag_plus.png");
    const auto* list = game.find<PurchaseItemListLayer>();
    // Stops the test here without a shop, since the pointer is used next.
    ASSERT_TRUE(list);
    EXPECT_EQ(list->getShopGroup()->getType(), ShopGroupType::Gold);
    EXPECT_FALSE(game.shows("purchase_and_use"));
    tapInRow(game, "bg_item_21.png", "buy");
    EXPECT_THAT(game.java().commands("pay"), SizeIs(1));
}

TEST(Shop, ATabOpensWithItsAnswerAndCountsDownTheDailyLimit) {
    Game game = Game::developed();
    openFunction(game, "shop");
    // Refuses the first tap on the tab, which must then show no rows. The second tap asks again
    // and gets its answer.
    failNext(game, MessageId::QueryPurchase, Reason::NotFound);
    game.tap("chest");
    EXPECT_FALSE(game.shows("buy"));

    game.tap("chest");
    const std::string map = nameOf(ShopGroupType::ChestTab, kTreasureMap);
    tapInRow(game, "bg_item_4300.png", "buy");
    EXPECT_EQ(game.lastRequest(), Request(MessageId::Purchase).i32(kTreasureMap).i32(0));
    EXPECT_TRUE(game.shows(map + tr("buy_limit", 1)));
    // One purchase is left after the first, so this tap uses it up and the next one is refused.
    tapInRow(game, "bg_item_4300.png", "buy");
    tapInRow(game, "bg_item_4300.png", "buy");
    EXPECT_TRUE(game.shows("buy_item_too_much_today"));
    EXPECT_EQ(me().getItemCount(kTreasureMap), 14);

    game.tap("resource");
    // Leaves the tab scrolled down, so that a position carried over to the next tab would show.
    scrollToFoot(game);
    game.tap("war");
    EXPECT_TRUE(game.shows("bg_item_2000.png")) << "each tab starts at its first row";
}

TEST(Shop, InUseModeTheStockGoesFirstAndThenAPurchaseIsUsedAtOnce) {
    // With one shield in stock the row offers "use"; once that is gone it offers
    // "purchase_and_use".
    Game game = Game::inCity({.prepare = [](StandIn& server) { server.setItem(kPeaceShield, 1); }});
    open(game, ShopGroupType::Peace, ShopMode::Use);
    EXPECT_TRUE(game.shows(nameOf(ShopGroupType::Peace, kPeaceShield) + tr("current_holding", 1)));
    failNext(game, MessageId::UseItem, Reason::NotEnough);
    game.tap("use");
    EXPECT_TRUE(game.shows("item_use_out"));
    // The refused attempt must not have cost the shield, so the same button works again.
    game.tap("use");
    EXPECT_EQ(game.lastRequest(), Request(MessageId::UseItem).i32(kPeaceShield).i32(1));

    failNext(game, MessageId::Purchase, Reason::NotEnough);
    tapInRow(game, "bg_item_2000.png", "purchase_and_use");
    // The last number is 1 when the purchase is to be used at once, and 0 for a plain one.
    EXPECT_EQ(game.lastRequest(), Request(MessageId::Purchase).i32(kPeaceShield).i32(1));
    EXPECT_TRUE(game.shows(tr("not_enough_prompt", Player::status2Text(Status::Gold))));
    game.tap("cancel");
    game.closePopup();

    open(game, ShopGroupType::CasinoChip, ShopMode::Use);
    tapInRow(game, "bg_item_100.png", "buy");
    EXPECT_EQ(game.lastRequest(), Request(MessageId::Purchase).i32(100).i32(0)) << "a currency is never used";
}

TEST(Shop, ThePrivilegesOpenOnTheOwnLevelAndStopAtBothEnds) {
    Game game = Game::inCity();
    game.tap("tag_vip.png");
    EXPECT_TRUE(game.shows(tr("vip_privilege", 1)));
    EXPECT_TRUE(game.shows(tr("need_gold_charged", 300)));
    EXPECT_FALSE(game.shows("button_page_up.png"));
    // Three taps lead from page 1 to page 4, the last, where the button for going further
    // disappears.
    for (int page = 2; page <= 4; ++page) game.tap("button_page_down.png");
    EXPECT_FALSE(game.shows("button_page_down.png"));
    game.tap("button_page_up.png");
    EXPECT_TRUE(game.shows(tr("vip_privilege", 3)));
    EXPECT_TRUE(game.shows("button_page_down.png"));
    game.tap("button_page_down.png");

    const Effect* last = VIPCache::getInstance()->getVIPArray().back()->getEffectArray().back();
    // Holds only while the last page is longer than its view: the final effect has to start out of
    // sight for the scrolling to prove anything.
    EXPECT_FALSE(game.shows(last->getTitleLeft(last)));
    scrollToFoot(game);
    EXPECT_TRUE(game.shows(last->getTitleLeft(last)));

    // Set on the client alone, and enough for level 4. Going to the gold shop and back opens the
    // privileges on that level, and the refreshed city shows "max".
    me().setGoldCharged(12'000);
    game.tap("buy");
    game.tap("privilege");
    EXPECT_TRUE(game.shows(tr("vip_privilege", 4)));
    refreshScene();
    EXPECT_TRUE(game.shows("max"));
}

} // namespace
