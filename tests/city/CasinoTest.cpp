// The casino's chips and its blackjack table.

#include "city/CityGame.h"
#include "city/MyCityCasinoPopupLayer.h"
#include "city/MyCityCasinoResultPopupLayer.h"
#include "data/items/ItemId.h"
#include "data/items/Shop.h"
#include "data/player/Player.h"
#include "data/text/StringResCache.h"
#include "items/shop/PurchaseItemListLayer.h"
#include "support/Relogin.h"
#include "yk/ui/YkMainLayer.h"

#include <gmock/gmock.h>

namespace {

void sitDown(Game& game) {
    opening(BuildingId::Casino, {"bg_casino_normal.png"})(game);
}

// Cards lying face down use another picture, so they do not count here.
size_t cardsFaceUp(const Game& game) {
    return game.findAll("poker_front.png").size();
}

} // namespace

TEST(Casino, ChipsAreCollectedAndAHandIsWon) {
    Game game = Game::developed();
    // Read before the casino is opened, since the gift adds 200 to it.
    const int chips = Player::getInstance()->getItemCount(ItemId::CasinoChip);
    opening(BuildingId::Casino, {"tag_gift_blue.png", "ok", "buy"})(game);
    EXPECT_EQ(game.lastRequest(), Request(40057).i32(0));
    EXPECT_TRUE(game.shows(std::to_string(chips + 200)));
    game.tap("tag_gift_blue.png");
    EXPECT_TRUE(game.shows("no_casino_chip_produced"));
    EXPECT_FALSE(game.shows("tag_gift_glow.png"));

    // Set before the table is opened, as the deal draws from this list in order: 6 to the dealer,
    // 10 and 4 to the player. The king then counts as ten, the 7 is the cheating card, and 9 and 3
    // are left for the dealer.
    game.server().run("cards", 6, 10, 4, 13, 7, 9, 3);
    EXPECT_TRUE(game.shows(tr("building_casino")));
    game.tap("casino_play_normal"); // the table's own words say what a tap does
    EXPECT_TRUE(game.shows("06") && game.shows("14"));
    EXPECT_EQ(cardsFaceUp(game), 3u);
    game.tap("blackjack_hit");
    // 14 + 10 is over 21, but the hand is not lost yet: another hit is refused with a message, and
    // cheating is still open.
    EXPECT_TRUE(game.shows("24"));
    game.tap("blackjack_hit");
    EXPECT_TRUE(game.shows("blackjack_hit_bust"));
    game.tap("ok");
    game.tap("blackjack_cheat");
    EXPECT_TRUE(game.shows(tr("use_cheating_poker_prompt", 1)));
    game.tap("ok");
    // The cheating card replaces the king: 24 - 10 + 7 = 21.
    EXPECT_TRUE(game.shows("21"));
    EXPECT_TRUE(game.shows("13")) << "cheating cards: twelve, two bought, one spent";

    game.tap("blackjack_stand");
    // 6 + 9 + 3 = 18, which loses to 21.
    EXPECT_TRUE(game.shows("18"));
    EXPECT_EQ(game.findAll("tag_victory.png").size(), 1u) << "though the dealer turned one card and drew another";
    game.tap("continue");
    EXPECT_FALSE(game.find<MyCityCasinoResultPopupLayer>());
    // Continuing deals the next hand at once: two cards for the player and one of the dealer's
    // face up.
    EXPECT_EQ(cardsFaceUp(game), 3u);
    EXPECT_TRUE(game.shows("1"));
    EXPECT_TRUE(game.canTap("blackjack_hit"));
}

TEST(Casino, TheStakeChoiceTakesItsShareOfTheWidthAtAnyShape) {
    Game game = Game::inCity({.window = {1024, 768}, .developed = true});
    opening(BuildingId::Casino)(game);
    // 0.65 of 1024 is 665.6, with a pixel's tolerance for rounding.
    EXPECT_NEAR(game.findAll("bg_popup_0.png").at(0)->getWorldBoundingBox().width, 0.65f * 1024, 1);
}

// The same button picture leads to different goods: chips where the stake is chosen, cheating
// cards at the table.
TEST(Casino, ThePlusButtonsSellChipsAndCheatingCards) {
    Game game = Game::developed();
    const auto shopShown = [&] { return game.find<PurchaseItemListLayer>()->getShopGroup()->getType(); };
    opening(BuildingId::Casino, {"tag_plus.png"})(game);
    EXPECT_EQ(shopShown(), ShopGroupType::CasinoChip);
    game.closePopup();

    game.tap("bg_casino_normal.png");
    game.tap("tag_plus.png");
    EXPECT_EQ(shopShown(), ShopGroupType::CheatingPoker);
}

TEST(Casino, TheSpecialRewardIsFreeAfterAnAdvertisement) {
    Game game = Game::developed();
    opening(BuildingId::Casino, {"tag_gift_blue.png", "ok"})(game);
    // The ordinary gift has been taken by now, and the special one cannot be claimed before the
    // advertisement.
    EXPECT_FALSE(game.shows("claim"));
    for (const char* button : {"click_ad", "ok", "claim"}) game.tap(button);
    // The same request as for the ordinary gift, told apart by its argument: 1 here, 0 there.
    EXPECT_EQ(game.lastRequest(), Request(40057).i32(1));
    EXPECT_TRUE(game.shows("claim_success"));
}

TEST(Casino, WithoutChipsForTheNextHandTheWayBackStaysOpen) {
    Game game = Game::developed();
    // Enough for the hand that sitting down deals, but not for another.
    game.server().setItem(ItemId::CasinoChip, 10);
    game.server().run("cards", 10, 10, 5, 10);
    sitDown(game);
    // The player stands on 10 + 5 = 15 against the dealer's 10 + 10 = 20.
    game.tap("blackjack_stand");
    EXPECT_TRUE(game.shows("tag_defeat.png"));
    game.tap("continue");
    EXPECT_TRUE(game.shows(tr("not_enough_prompt", Player::status2Text(ItemId::CasinoChip))));
    game.tap("cancel");
    game.tap("back");
    game.tap("bg_casino_advanced.png");
    EXPECT_TRUE(game.shows("vip_casino_not_available"));
    // The choice of tables is the popup that remains, so the player is back where the evening
    // began.
    EXPECT_EQ(game.popups().size(), 1u);
}

TEST(Casino, TheTableFollowsAnOddGameThatTheServerHolds) {
    Game game = Game::developed();
    sitDown(game);
    // A streak beyond the list of costs, and a hand so short that the last card dealt stays face down.
    game.server().run("set", "casino/winStreak", "99");
    // Changed behind the table's back: the client still shows the old hand until the reply to its
    // next hit.
    game.server().run("set", "casino/hand/cards", "[4]");
    game.tap("blackjack_hit");
    EXPECT_EQ(cardsFaceUp(game), 2u);
    game.tap("blackjack_cheat");
    // The same prompt asks for 1 in the first hand of a new streak.
    EXPECT_TRUE(game.shows(tr("use_cheating_poker_prompt", 5)));
    game.tap("cancel");

    game.closePopup();
    // A hand in progress is held by the server, so sitting down again brings back its streak.
    sitDown(game);
    EXPECT_TRUE(game.shows("99"));
}

TEST(Casino, AHandEndsThoughTheDealersCardIsNeverShown) {
    Game game = Game::developed();
    sitDown(game);
    // A defeat, against a ten of spades and a card without a suit.
    game.server().replyToNext(40053, Wire().i32({0, 3, 2}).i32({0, 10}).i32({-1, 0}));
    game.tap("blackjack_stand");
    // The player's two cards and the dealer's ten; the card without a suit is not turned up, and
    // the result must appear all the same.
    EXPECT_EQ(cardsFaceUp(game), 3u);
    EXPECT_TRUE(game.shows("tag_defeat.png"));
    EXPECT_TRUE(game.canTap("continue"));
}

TEST(Casino, ATableThatClosesInMidDealLeavesTheCityUsable) {
    Game game = Game::developed();
    game.server().run("cards", 10, 2, 3, 4);
    sitDown(game);
    const Point hit = game.locate("blackjack_hit");
    // Pressed and lifted by hand, so that the test can stop while the deal still blocks the
    // screen. The table is then closed by a direct call, and the block must go with it, or the
    // city could not be tapped.
    game.press(hit);
    game.lift(hit);
    game.stepUntil([] { return YkMainLayer::currentMainLayer()->getBlockingLayer(); });
    game.find<MyCityCasinoPopupLayer>()->onBack();
    game.settle();
    EXPECT_TRUE(game.popups().empty());
    EXPECT_TRUE(game.canTap("tag_mail.png"));
}

TEST(Casino, TheTableSurvivesASilentServerAndARelogin) {
    Game game = Game::developed();
    game.server().run("cards", 10, 2, 3, 4);
    sitDown(game);
    // Arranged after sitting down, so that it swallows the answer to the hit and not to the deal.
    game.server().withholdNext(40052);
    game.tap("blackjack_hit");
    game.advance(20s);
    loseConnection(game);
    game.tap("blackjack_hit");
    // 2 + 3 + 4 = 9: the two taps have added one card between them.
    EXPECT_TRUE(game.shows("09"));
}
