#include "data/social/Alliance.h"
#include "alliance/AlliancePopupLayer.h"
#include "alliance/SocialGame.h"
#include "data/GameData.h"
#include "data/items/Shop.h"
#include "engine/widgets/EditBox.h"
#include "shell/Requests.h"
#include "shell/Screens.h"
#include "support/Refusals.h"

#include <gtest/gtest.h>

namespace {

constexpr int kGold = 800000;
constexpr int kLoyalty = 800100;

// The taps go in as a callable, so the shared helper decides when they run. They have to start
// from the page that a refusal leaves behind.
void expectRefusals(Game& game, const std::vector<Target>& taps, int request, const std::vector<Refusal>& refusals) {
    ::expectRefusals(
        game, request, [&] { tapAll(game, taps); }, refusals);
}

TEST(Alliance, APlayerAppliesSearchesAndFoundsOne) {
    Game game = Game::inCity({.prepare = [](StandIn& server) { server.setBuilding(0, 7); }});
    openFunction(game, "alliance");
    const Target joinIronPact = Target("join").near("apply_recruitment");
    expectRefusals(game, {joinIronPact}, 40303,
                   {{20019, "already_join_alliance"}, {20013, "alliance_not_meet_requirement"}});
    game.tap(joinIronPact);
    EXPECT_EQ(game.lastRequest(), Request(40303).i64(2));
    EXPECT_TRUE(game.shows("wait_for_accept"));

    tapAll(game, {"search_alliance", "bg_text_0.png"});
    game.type("987");
    game.tap("search");
    EXPECT_TRUE(game.shows("alliance_not_exist"));

    const int64_t gold = game.server().amount(kGold);
    // The emblem chosen here is number 3, which the founding request below carries after the name.
    tapAll(game, {"create_alliance", "change", "face_alliance_3.png", "ok", "bg_text_0.png"});
    // Brackets are refused on the page, which stays open for another try. The name that follows
    // holds printf conversions; it is legal and has to reach the server and the header
    // unformatted.
    game.type("[Owls]");
    game.tap("create");
    EXPECT_TRUE(game.shows("input_contain_invalid_char"));
    game.tap("bg_text_0.png");
    game.type("Owls %s%n");
    game.tap("create");

    EXPECT_EQ(game.lastRequest(), Request(40301).str("Owls %s%n").i32(3));
    // The alliance's screen takes the place of the page without alliance; if it were stacked on
    // top, there would be two popups.
    EXPECT_EQ(game.popups().size(), 1);
    EXPECT_TRUE(game.shows("Owls %s%n Member(1/8)"));
    EXPECT_TRUE(game.shows("face_alliance_3.png"));
    EXPECT_EQ(Player::getInstance()->getGold(), gold - 100);
}

TEST(Alliance, TheLeaderAcceptsAppointsExpelsAndChangesTheRecruitment) {
    Game game = Game::developed();
    openFunction(game, "alliance");
    game.tap("application");
    // Naming the neighbour ties the button to Pip's row, whichever other applications are listed.
    const Target acceptPip = Target("accept").near("Pip");
    expectRefusals(game, {acceptPip}, 40305, {{20014, "alliance_is_full"}, {20025, "you_have_no_right"}});
    game.tap(acceptPip);
    EXPECT_FALSE(game.shows("Pip"));

    tapAll(game, {"member", "Pip", "set_title"});
    // Titles travel as numbers: 2 is the chancellor, 0 a plain member and, in the next test, 1 the
    // leader. The limit of 2 in the message is a separate value that fills its text.
    expectRefusals(game, {"chancellor"}, 40311, {{20011, tr("too_much_alliance_chancellor", 2)}});
    game.tap("chancellor");
    EXPECT_EQ(game.lastRequest(), Request(40311).i64(idOf(game, "Pip")).i32(2));
    EXPECT_TRUE(game.shows("appoint_success"));
    tapAll(game, {"Pip", "set_title", "member"});
    EXPECT_EQ(game.lastRequest(), Request(40311).i64(idOf(game, "Pip")).i32(0)) << "back to the ranks";
    EXPECT_TRUE(game.shows("appoint_success"));

    tapAll(game, {"Tomas", "expel", "ok"});
    EXPECT_TRUE(game.shows("expel_success"));
    EXPECT_FALSE(game.shows("Tomas"));

    // Opening the member page sends a new query, so the four rows are the server's view after Pip
    // came in and Tomas went, not just a list edited on the client.
    tapAll(game, {"shop", "member"});
    EXPECT_EQ(firstTableIn(game.find<AlliancePopupLayer>())->getDataArray().size(), 4);

    game.tap("settings");
    // The lit button marks the chosen row, and y grows upwards. A refused change must leave it at
    // the same height; an accepted one moves it to a lower row, hence the smaller y.
    const float openRow = game.findAll("button_on.png").at(0)->getPositionY();
    expectRefusals(game, {"button_off.png"}, 40310, {{20025, "you_have_no_right"}});
    EXPECT_EQ(game.findAll("button_on.png").at(0)->getPositionY(), openRow);
    game.tap("button_off.png");
    EXPECT_LT(game.findAll("button_on.png").at(0)->getPositionY(), openRow);
    EXPECT_EQ(game.complaints(), std::vector<std::string>());
}

TEST(Alliance, TheLeaderChangesTheSettingsAndThenHandsOver) {
    Game game = Game::developed();
    openFunction(game, "alliance");
    game.tap("settings");
    // The settings rows are hit by their place, as fractions of the screen: 0.691 is the name,
    // 0.316 the number for open recruitment and 0.547 the emblem. Moving a row in the layout means
    // changing these.
    const auto enter = [&](float row, const char* text) {
        game.tapAt(game.at(0.72f, row));
        game.tap(game.find<EditBox>());
        game.type(text);
        game.tap("ok");
    };
    enter(0.691f, "Owls");
    enter(0.316f, "250");
    EXPECT_TRUE(game.shows(tr("open_recruit_detail", 250)));
    game.tapAt(game.at(0.72f, 0.547f));
    tapAll(game, {"face_alliance_3.png", "ok"});
    EXPECT_EQ(game.findAll("face_alliance_3.png").size(), 2) << "in the settings and in the header";
    game.closePopup();
    EXPECT_TRUE(game.showsPart("Owls Member("));

    const size_t longest = GameData::getInstance()->getAllianceDescriptionLengthMax();
    game.tap("change");
    game.tapAt(game.at(0.5f, 0.5f));
    // Five characters too many are typed, and the request must hold exactly the limit: the excess
    // is cut off, not refused.
    game.type(std::string(longest + 5, 'a'));
    game.tap("ok");
    EXPECT_EQ(game.lastRequest(), Request(40316).str(std::string(longest, 'a')));

    // Aldric is reached by the chancellor's badge. Once he leads, the badge is gone, and so is the
    // button for changing the description, which a plain member does not see either.
    tapAll(game, {"tag_title_chancellor.png", "set_title", "leader", "ok"});
    EXPECT_EQ(game.lastRequest(), Request(40311).i64(idOf(game, "Aldric")).i32(1));
    EXPECT_FALSE(game.shows("tag_title_chancellor.png"));
    EXPECT_FALSE(game.shows("change"));
}

TEST(Alliance, AMemberClaimsBuysReinforcesAndQuits) {
    Game game = Game::inCity({.developed = true, .prepare = [](StandIn& server) { server.run("alliance", "member"); }});
    openFunction(game, "alliance");
    EXPECT_FALSE(game.shows("change"));
    tapAll(game, {"Tomas", "expel"});
    EXPECT_TRUE(game.shows("you_have_no_right"));
    game.closePopup();

    tapAll(game, {"alliance_gift", "claim"});
    EXPECT_TRUE(game.shows("get_reward"));
    game.tap("ok");
    EXPECT_FALSE(game.shows("claim"));
    EXPECT_TRUE(game.shows("expired"));

    game.tap("shop");
    // The first offer costs 40 loyalty, so the page must show the server's earlier amount less 40.
    const int64_t loyalty = game.server().amount(kLoyalty);
    game.tap(Target("buy").nth(0));
    EXPECT_TRUE(game.shows(tr("my_alliance_loyalty", loyalty - 40)));

    tapAll(game, {"war", Target("bg_rally_defensive.png").nth(1), "reinforce", Target("max").near("launch_attack"),
                  "launch_attack"});
    ASSERT_EQ(game.server().requests(40610).size(), 1);
    // Only the start of the request is compared, up to Gwen's id. The troops after it depend on
    // what "max" picks from the army.
    EXPECT_TRUE(game.server().requests(40610)[0].bytes().starts_with(Request(40610).i64(idOf(game, "Gwen")).bytes()));

    game.closeAllPopups();
    openFunction(game, "alliance");
    tapAll(game, {"quit", "ok"});
    EXPECT_TRUE(game.popups().empty());
    openFunction(game, "alliance");
    EXPECT_TRUE(game.shows("create_alliance"));
}

TEST(Alliance, AnExpelledPlayerLeavesTheScreenEvenWithNothingOnOffer) {
    Game game = Game::developed();
    openFunction(game, "alliance");
    expectRefusals(game, {"war"}, 40317, {{20009, "no_longer_in_alliance"}});
    EXPECT_TRUE(game.shows("tag_title_leader.png")) << "the page stays";

    game.tap("war");
    // Three zeros replace the usual answer to the member query and carry neither an alliance nor
    // offers. The client must still swap the alliance's screen for the page without alliance.
    game.server().replyToNext(40304, Wire().i32({0, 0, 0}));
    game.tap("member");
    EXPECT_TRUE(game.shows("create_alliance"));
    EXPECT_FALSE(game.find<AlliancePopupLayer>());
}

TEST(Alliance, AShopAboveThePopupGetsItsOwnReplies) {
    Game game = Game::developed();
    openFunction(game, "alliance");
    game.tap("shop");
    openShop(ShopGroupType::WarTab, ShopMode::Buy);
    game.settle();
    game.server().setStatus(kGold, 5000);
    // The same error code answers a purchase in either shop, but only the upper one may react, by
    // offering gold.
    game.server().failNext(40003, 20013);
    const std::vector<Node*> buttons = game.findAll("buy");
    // Both shops have "buy" buttons. Searching from the back for one that can be tapped finds the
    // upper shop's.
    game.tap(*std::ranges::find_if(buttons.rbegin(), buttons.rend(), [&](Node* buy) { return game.canTap(buy); }));
    EXPECT_TRUE(game.canTap("cancel")) << "the offer of gold, where a lack of loyalty would be a toast";
}

TEST(Alliance, AnOfferOfAnUnknownItemIsLeftOutOfTheShop) {
    Game game = Game::developed();
    const ShopGroup* group = Shop::getInstance()->getShopGroup(ShopGroupType::AllianceTab);
    auto& offers = const_cast<std::vector<Ref<ShopItem>>&>(group->getItemArray());
    // A blank item goes in front before the page is built. If it got a row, the first "buy" would
    // belong to it and the purchase could not succeed.
    offers.insert(offers.begin(), makeRef<ShopItem>());
    openFunction(game, "alliance");
    tapAll(game, {"shop", Target("buy").nth(0)});
    EXPECT_TRUE(game.shows("purchase_success"));
}

TEST(Alliance, AnAllianceWithoutLeaderLevelOrEmblemStillShows) {
    Game game = Game::developed();
    const auto alliance = makeRef<Alliance>();
    // No emblem, a gift level of 99 and a nameless member: lookups by these values find nothing
    // and must not disturb the page.
    alliance->setPortraitId(-1);
    alliance->setGiftLevel(99);
    alliance->getMemberArray().push_back(makeRef<Player>());
    showPopup(AlliancePopupLayer::create(alliance));
    game.settle();
    // The member has no name to aim at, so the row is tapped by its place.
    game.tapAt(game.at(0.6f, 0.57f));
    game.tap("set_title");
    EXPECT_TRUE(game.shows("you_have_no_right"));
    EXPECT_EQ(game.complaints(), std::vector<std::string>());
}

} // namespace
