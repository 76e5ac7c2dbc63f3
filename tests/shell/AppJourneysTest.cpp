// Whole journeys through the queue, a platform login and a squarer window.

#include "data/items/Item.h"
#include "data/items/Shop.h"
#include "data/player/Player.h"
#include "data/settings/AccountCache.h"
#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "shell/GameShell.h"
#include "shell/JavaBridge.h"
#include "shell/LoginWaitingPopupLayer.h"
#include "shell/Screens.h"
#include "shell/popups/RewardPopupLayer.h"
#include "support/Game.h"
#include "yk/Yk.h"

#include <gmock/gmock.h>

using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Account 1 on server 1 is the cached current account, while the player picks account 2 on server
// 2. The first stay in the queue ends with a lost connection, the second reaches the city. A login
// after returning from the background must then still use the chosen account.
TEST(AppJourney, AQueuedLoginToAnotherServerStaysOnThatServer) {
    const std::string rest = R"(facebook_id="" is_game_rated="0" is_game_shared="0" feature_shown_tips=""/>)";
    sandbox::writeDataFile("accounts.xml", R"(<accounts current_acount_id="1">)"
                                           R"(<account id="1" server_id="1" username="home" password="one" )"
                                               + rest
                                               + R"(<account id="2" server_id="2" username="abroad" password="two" )"
                                               + rest + "</accounts>");
    Game game = Game::atWelcome();
    game.server().run("account", "abroad", "two", 2);
    // ASSERT_TRUE leaves only the lambda when it fails, so the test goes on with its next step.
    // The failure set for 40002 must be in place before the tap that sends the login.
    const auto joinQueue = [&] {
        game.server().failNext(40002, 20023);
        game.tap("abroad Ironmoor");
        ASSERT_TRUE(game.shows("waiting"));
    };
    game.tap("username");
    joinQueue();
    game.server().closeConnection();
    game.settle();
    EXPECT_FALSE(game.find<LoginWaitingPopupLayer>());
    EXPECT_THAT(game.findAll("error_connection_abort"), SizeIs(1));
    game.tap("ok");

    joinQueue();
    // Each push replaces the number on show, so 1500 is followed by 7. A push of 0, sent below,
    // ends the wait and lets the player in.
    for (const int waiting : {1500, 7}) {
        game.server().run("login-queue", waiting);
        game.settle();
        EXPECT_TRUE(game.shows(std::to_string(waiting)));
    }
    game.server().run("login-queue", 0);
    game.settle();
    EXPECT_TRUE(game.shows(ScreenTag::City));
    // The current account has moved from server 1 to server 2, and the array still holds two
    // accounts, so the login added no duplicate.
    EXPECT_EQ(AccountCache::getInstance()->getCurrentAccount()->getServerId(), 2);
    EXPECT_THAT(AccountCache::getInstance()->getAccountArray(), SizeIs(2));

    game.app().onBackground();
    game.app().onForeground();
    game.settle();
    // Only the tail of the request is compared, so the fields before it may change freely. The
    // name and password must be those of "abroad", not of "home".
    EXPECT_TRUE(game.lastRequest().bytes().ends_with(Wire().i32({0, 1, 2}).str("abroad").str("two").i32(0).bytes()))
        << game.lastRequest();
    EXPECT_THAT(game.popups(), IsEmpty());
}

TEST(AppJourney, AQueuedPlatformAccountThatIsUnknownIsRegistered) {
    Game game = Game::atWelcome({.loginType = 3});
    // Both passes share one game, so the order counts: 20025 leaves the player outside the city,
    // where "start" can be tapped again, and only 20009 leads on into it.
    for (const int reason : {20025, 20009}) {
        game.server().failNext(40002, 20023);
        game.tap("start");
        game.server().push(50006, Wire().i32({1, reason}).str("renewed"));
        game.settle();
        EXPECT_FALSE(game.find<LoginWaitingPopupLayer>());
        EXPECT_EQ(game.shows(ScreenTag::City), reason == 20009);
    }
}

TEST(AppJourney, TheWeChatButtonAsksTheJavaSideToLogIn) {
    Game game = Game::atWelcome({.loginType = 12});
    game.tap("weixin_login");
    EXPECT_THAT(game.java().commands("login"), testing::Contains("login;weixin"));
}

TEST(AppJourney, APlatformPlayerRegistersRedeemsACodeAndPays) {
    Game game = Game::atWelcome({.loginType = 12});
    game.tap("change");
    game.tap("Ironmoor");
    game.enterCity();
    EXPECT_THAT(game.java().commands("login"), testing::ElementsAre("login;0", "login;qq"));
    EXPECT_THAT(game.server().requests(40001), SizeIs(1));
    EXPECT_EQ(AccountCache::getInstance()->getCurrentAccount()->getServerId(), 2);

    game.tap("tag_settings.png");
    game.tap("gift_code");
    game.tap("bg_text_8.png");
    game.type("WELCOME");
    game.tap("ok");
    EXPECT_TRUE(game.find<RewardPopupLayer>());
    game.closeAllPopups();

    const ShopItem& pack = *Shop::getInstance()->getShopGroup(ShopGroupType::Gold)->getItemArray().at(1);
    const int gold = Player::getInstance()->getGold();
    // More than one button may read "buy", so this target is tied to the pack's name. It is tapped
    // twice, once for the refusal and once for the purchase.
    const Target buy = Target("buy").near(pack.getName());
    // From here the desktop asks before it answers, which lets the test refuse and confirm.
    game.java().showDialogs();
    game.tap("tag_vip.png");
    game.tap("buy");
    game.scrollTo(pack.getName());
    game.tap(buy);
    game.tap("simulation_refuse");
    EXPECT_TRUE(game.shows("feature_not_available"));
    EXPECT_EQ(Player::getInstance()->getGold(), gold);

    game.tap(buy);
    game.tap("simulation_confirm");
    EXPECT_TRUE(game.find<RewardPopupLayer>());
    game.tap("ok");
    game.closeAllPopups();
    // Restoring after a finished purchase must not credit the pack again, so the gold below has
    // grown by the item's param exactly once.
    to_java::restorePurchase();
    game.settle();
    EXPECT_EQ(Player::getInstance()->getGold(), gold + pack.getItem()->getParam());
    EXPECT_THAT(game.popups(), IsEmpty());

    // With no popup left, the back key asks the host to exit, and the Director ends only after the
    // confirmation.
    game.back();
    EXPECT_EQ(game.java().lastCommand(), "request_exit");
    EXPECT_FALSE(game.canTap("button_map.png")) << "the host's question takes every touch";
    game.tap("simulation_confirm");
    EXPECT_TRUE(Director::shared().hasEnded());
}

TEST(AppJourney, OnASquarerWindowHelpIsReadAndTheShutdownKeepsItsTimeAcrossScenes) {
    Game game = Game::inCity({.window = {1024, 768}});
    const Rect content = YkMainLayer::currentMainLayer()->getBoundingBox();
    // The content keeps a ratio of 3 to 2: 1024 / 1.5 = 682.67. The 85.33 left of the 768 is split
    // evenly above and below, which puts the centre at 384 and needs two borders.
    EXPECT_NEAR(content.height, 682.67, 0.01);
    EXPECT_NEAR(content.centre().y, 384, 0.01);
    EXPECT_THAT(game.findAll("border_screen_h.png"), SizeIs(2));

    game.drag("tag_shop.png", {-500, 0});
    game.advance(1s);
    game.tap("tag_help.png");
    EXPECT_FALSE(game.shows("tag_help.png"));
    game.tap("help_group_city");
    game.tap("help_stronghold");
    const auto firstLines = game.texts();
    game.drag(game.at(0.5f, 0.3f), game.at(0.5f, 0.7f));
    EXPECT_NE(game.texts(), firstLines);
    game.closeAllPopups();
    EXPECT_TRUE(game.canTap("tag_help.png"));

    const int64_t announced = wallMillis();
    game.server().push(50004, Wire().i64(60'000));
    game.advance(20s);
    Yk::sharedYk()->replaceMainLayer(screens::createCampaignMap());
    game.settle();
    EXPECT_THAT(game.findAll("server_will_shutdown"), SizeIs(1));
    game.stepUntil([] { return Director::shared().hasEnded(); }, 60s);
    // A countdown begun afresh by the new scene would end near 80 seconds, 20 before the change
    // and 60 after it. The accepted span is 59.9 to 60.7 seconds from the push.
    EXPECT_NEAR(wallMillis() - announced, 60'300, 400);
}

} // namespace
