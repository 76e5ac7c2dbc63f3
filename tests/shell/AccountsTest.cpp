// The welcome popup, the saved accounts and the settings that lead back to them.

#include "data/player/Player.h"
#include "data/settings/AccountCache.h"
#include "data/settings/Profile.h"
#include "data/settings/ServerInfo.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "shell/JavaBridge.h"
#include "shell/Screens.h"
#include "shell/start/SelectIDLayer.h"
#include "support/Game.h"
#include "yk/network/YkSocket.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Plays whole sessions on the welcome, account and settings screens, tapping and typing by the
// texts and images shown. A test starts at the welcome screen or in the city, walks through the
// popups with the small helpers and checks the screen, the requests that the test server received,
// the commands sent to Java, the singletons and the saved files. Steps build on each other within
// a test, so one moved or left out changes what later taps find.
constexpr int kRegister = 40001;
constexpr int kLogin = 40002;
// A login type whose settings show user_center and gift_code, but neither language nor bind.
constexpr int kOtherPlatform = 24;
constexpr const char* kPassword = "hunter22";

// Counts from 0, while the accounts saved below number their servers from 1: server_id 2 is
// serverAt(1).
const ServerInfo& serverAt(size_t index) {
    return *ServerInfoCache::getInstance()->getServerInfoArray().at(index);
}

/// Ann's account on server 1, which is the current one, and Bob's on server 2.
void saveAccounts(StandIn& server) {
    std::string xml = R"(<accounts current_acount_id="1">)";
    for (const auto& [id, name] : {std::pair(1, "ann"), std::pair(2, "bob")}) {
        // The server gets the same name and password as the file, so that a login with the saved
        // account is accepted.
        server.run("account", name, kPassword, id);
        xml += strFormat(R"(<account id="%d" server_id="%d" username="%s" password="%s" facebook_id="" )"
                         R"(is_game_rated="1" is_game_shared="1" feature_shown_tips=""/>)",
                         id, id, name, kPassword);
    }
    sandbox::writeDataFile("accounts.xml", xml + "</accounts>");
}

std::string rowOf(const std::string& name, size_t serverIndex) {
    return name + ' ' + serverAt(serverIndex).getName();
}

void openSettings(Game& game) {
    game.scrollTo("tag_settings.png");
    game.tap("tag_settings.png");
}

/// Types into the popup's fields, from the top, and taps "ok".
void submit(Game& game, const std::vector<std::string>& texts) {
    // Fields beyond the given texts are left alone; submitting just an address is how the empty
    // password is tested.
    for (size_t i = 0; i < texts.size(); ++i) {
        game.tap(Target("bg_text_8.png").nth(i));
        game.type(texts[i]);
    }
    game.tap("ok");
}

void logOut(Game& game) {
    openSettings(game);
    game.tap("logout");
    game.waitFor("start"); // what is new has been shown before, and only once
    game.advance(500ms);
}

void waitForCity(Game& game) {
    game.stepUntil([&] { return game.shows(ScreenTag::City); });
    game.settle();
}

TEST(Accounts, APlayerMutesBindsLogsOutTidiesUpAndComesBackByEmail) {
    Game game = Game::inCity({.prepare = saveAccounts});
    // Kept to prove at the end that signing in by email leads back to the same player.
    const int64_t playerId = Player::getInstance()->getID();
    openSettings(game);
    EXPECT_EQ(game.findAll("Id:" + std::to_string(playerId)).at(0)->getColor(), colors::kWhite) << "the server is gold";
    EXPECT_FALSE(game.shows("gift_code"));
    game.tap(Target("button_on.png").nth(1));
    // The second switch mutes the sounds. The list is compared again at the end, so the silence
    // has to outlast logging out and in.
    const auto soundsWhenMuted = game.playedSounds();

    game.tap("push_config");
    game.tap("push_switch_0");
    // Undoes the first switch: default gives 1111, and the tap on push_switch_1 then turns off the
    // second digit, hence 1011.
    game.tap("default");
    game.tap("push_switch_1");
    game.tap("ok");
    EXPECT_EQ(game.lastRequest(), Request(40255).str("1011"));
    game.tap("contact_ways");
    EXPECT_TRUE(game.showsPart("@"));
    game.closePopup();

    game.tap("bind");
    game.tap("email");
    submit(game, {"ann.example.org", "secret-42", "secret-42"});
    EXPECT_TRUE(game.shows("wrong_email_format"));
    submit(game, {"ann@example.org", "secret-42", "secret-43"});
    EXPECT_TRUE(game.shows("input_password_two_different"));
    // Both mistakes are caught in the popup, before a request goes out.
    EXPECT_THAT(game.server().requests(40251), IsEmpty());
    submit(game, {"ann@example.org", "secret-42", "secret-42"});
    EXPECT_TRUE(game.shows("get_reward"));
    game.tap("ok");
    EXPECT_TRUE(game.canTap("unbind_email"));
    game.tap("bg_button_facebook.png");
    game.tap("ok");
    EXPECT_THAT(game.findAll("tag_tick_with_circle.png"), SizeIs(2));
    const std::string facebookId = Player::getInstance()->getFacebookId();
    game.closePopup();

    logOut(game);
    EXPECT_EQ(game.java().commands("logout").back(), "logout;1");
    game.tap("username");
    EXPECT_THAT(game.findAll("tag_facebook.png"), SizeIs(1));
    game.tap(Target("remove").near(rowOf("bob", 1)));
    game.tap("ok");
    // Removing takes effect in the file when the popup closes; until then the account is still
    // saved.
    EXPECT_THAT(*files::read("accounts.xml"), HasSubstr("\"bob\""));
    game.closePopup();
    EXPECT_THAT(*files::read("accounts.xml"), Not(HasSubstr("\"bob\"")));

    game.tap("username");
    game.tap("login_by_email");
    game.tap(serverAt(0).getName());
    submit(game, {"ann@example.org"});
    EXPECT_TRUE(game.shows("input_password_empty"));
    submit(game, {"ann@example.org", "secret-42"});
    waitForCity(game);
    EXPECT_EQ(Player::getInstance()->getID(), playerId);
    EXPECT_EQ(game.playedSounds(), soundsWhenMuted);
    // Neither the password nor the Facebook id may reach the log.
    for (const std::string& secret : {std::string("secret-42"), facebookId}) EXPECT_FALSE(sandbox::logged(secret));
}

TEST(Accounts, ARefusedOrUnansweredLoginSaysWhyAndLeavesNoConnection) {
    Game game = Game::atWelcome({.prepare = saveAccounts});
    for (const auto& [reason, text] : {std::pair(20010, "wrong_password"), std::pair(20009, "account_not_exist"),
                                       std::pair(20025, "account_blocked"), std::pair(20011, "server_is_full")}) {
        // Refuses just the next login, so each round needs its own call.
        game.server().failNext(kLogin, reason);
        game.tap("start");
        EXPECT_TRUE(game.shows(text));
        EXPECT_FALSE(YkSocket::sharedSocket()->getConnected()) << text;
        // Where a refusal offers an ok, it is tapped so that the next round can reach start again.
        if (game.canTap("ok")) game.tap("ok");
    }
    game.server().withholdNext(kLogin);
    game.tap("start");
    game.waitFor("error_connection_abort");
    game.tap("ok");
    // The saved account still works after five failed logins, and none of them led to a
    // registration in its place.
    game.enterCity();
    EXPECT_THAT(game.server().requests(kRegister), IsEmpty());
}

TEST(Accounts, WithoutACurrentAccountStartAsksWhichAndAnUnknownFacebookUserIsRegistered) {
    Game game = Game::atWelcome({.prepare = saveAccounts});
    game.tap("username");
    // Removes the current account while another stays saved, so start has no account to take by
    // itself and must ask.
    game.tap(Target("remove").near(rowOf("ann", 0)));
    game.tap("ok");
    game.closePopup();

    game.tap("start");
    EXPECT_FALSE(game.shows("register"));
    game.tap("bg_button_facebook.png");
    game.tap(serverAt(1).getName());
    waitForCity(game);
    // The server does not know this Facebook id yet, so signing in registers it. The count stays
    // at one after the return below, where the account is a known one.
    EXPECT_THAT(game.server().requests(kRegister), SizeIs(1));
    const Account* account = AccountCache::getInstance()->getCurrentAccount();
    EXPECT_EQ(account->getServerId(), serverAt(1).getId());

    from_java::returnToStartLayer();
    game.waitFor("start");
    game.advance(500ms);
    game.enterCity();
    EXPECT_THAT(game.java().commands("verify_facebook_id").back(), testing::EndsWith(';' + account->getFacebookId()));
    EXPECT_THAT(game.server().requests(kRegister), SizeIs(1));

    // Copies, so the checks after the logout do not depend on the account object.
    const std::string name = account->getUsername();
    const std::string facebookId = account->getFacebookId();
    const size_t verified = game.java().commands("verify_facebook_id").size();
    logOut(game);
    game.tap("username");
    game.tap(rowOf(name, 1));
    waitForCity(game);
    EXPECT_THAT(game.java().commands("verify_facebook_id"), SizeIs(verified + 1));
    EXPECT_TRUE(sandbox::logged("ass:" + name));
    EXPECT_FALSE(sandbox::logged(facebookId));
}

TEST(Accounts, TheHiddenRegistrationOfTheAccountListRegistersOnTheChosenServer) {
    Game game = Game::atWelcome({.prepare = saveAccounts});
    game.tap("username");
    EXPECT_FALSE(game.shows("register"));
    // No player reaches it; it is kept for the day it is offered.
    for (Node* child : game.find<SelectIDLayer>()->getChildren())
        if (!child->isVisible()) child->setVisible(true);
    game.tap("register");
    game.tap(serverAt(1).getName());
    waitForCity(game);
    ASSERT_THAT(game.server().requests(kRegister), SizeIs(1));
    // This way in bypasses Facebook: no id is verified and the new account stores none.
    EXPECT_THAT(game.java().commands("verify_facebook_id"), IsEmpty());
    const Account* account = AccountCache::getInstance()->getCurrentAccount();
    EXPECT_EQ(account->getServerId(), serverAt(1).getId());
    EXPECT_TRUE(account->getFacebookId().empty());
    // Neither saved name, so a new account was made rather than an old one used.
    EXPECT_THAT(account->getUsername(), Not(testing::AnyOf("ann", "bob")));
}

TEST(Accounts, StartTurnsAwayAnAppBelowThePlatformsVersion) {
    Game game = Game::atWelcome();
    // Must be set before the tap on start, which is where the version is compared.
    game.java().setVersionCode(-1);
    game.tap("start");
    EXPECT_TRUE(game.shows("error_versioncode_low"));
    game.tap("ok");
    EXPECT_THAT(game.java().commands("open_url"), SizeIs(1));
    EXPECT_TRUE(Director::shared().hasEnded());
}

TEST(Settings, AnEmailIsUnboundOnlyWithItsPassword) {
    Game game = Game::inCity();
    openSettings(game);
    game.tap("bind");
    game.tap("email");
    // The two entries match, so what is refused is the password itself.
    submit(game, {"ann@example.org", "x", "x"});
    EXPECT_TRUE(game.showsPart("The password must have"));
    submit(game, {"ann@example.org", kPassword, kPassword});
    game.tap("ok");

    game.tap("unbind_email");
    // A wrong password leaves the popup open, and the next submit types into the same field.
    submit(game, {"not-the-one"});
    EXPECT_TRUE(game.shows("wrong_password"));
    submit(game, {kPassword});
    EXPECT_TRUE(game.canTap("email"));
    EXPECT_FALSE(game.showsPart("ann@example.org"));
}

// The server has the binding but its answer is cut off, so the client cannot tell from the reply
// whether it worked. Signing in under the new address settles it, and the popups must end up as
// after a normal answer.
TEST(Settings, ABindingWhoseAnswerIsLostEndsAsOneAnsweredOnceTheAddressSignsIn) {
    Game game = Game::inCity();
    openSettings(game);
    game.tap("bind");
    game.tap("email");
    game.server().ask("truncate 40251 1000"); // the server binds, and nothing of its answer arrives
    submit(game, {"ann@example.org", kPassword, kPassword});
    EXPECT_EQ(Player::getInstance()->getUserName(), "ann@example.org") << "signed in under the address";
    EXPECT_FALSE(game.shows("confirm")) << "the filled-in binding has closed";
    EXPECT_TRUE(game.canTap("unbind_email"));
    EXPECT_FALSE(game.shows("email"));
    EXPECT_FALSE(game.shows("error_unknown"));
}

TEST(Settings, APlatformsPlayerRedeemsAGiftCodeOnce) {
    Game game = Game::inCity({.loginType = kOtherPlatform});
    openSettings(game);
    EXPECT_FALSE(game.shows("language") || game.shows("bind"));
    EXPECT_TRUE(game.shows("user_center"));
    game.tap("gift_code");
    for (const auto& [code, text] : {std::pair("", "gift_code_cannot_be_empty"),
                                     std::pair("NOPE", "gift_code_not_exist"), std::pair("WELCOME", "get_reward")}) {
        submit(game, {code});
        EXPECT_TRUE(game.shows(text));
    }
    // The first ok closes the reward; the second sends WELCOME again, which is still in the field.
    game.tap("ok");
    game.tap("ok");
    EXPECT_TRUE(game.shows("gift_already_claimed"));
}

TEST(Settings, ThePlatformsPagesOpenAndTheMusicSwitchIsKept) {
    Game game = Game::inCity({.loginType = kOtherPlatform});
    openSettings(game);
    game.tap("user_center");
    game.tap("rate");
    EXPECT_THAT(game.java().commands("platform"), SizeIs(1));
    EXPECT_THAT(game.java().commands("open_url"), SizeIs(1));

    // The tap toggles, so the music has to start out unmuted.
    ASSERT_FALSE(Profile::getInstance()->getMusicMute());
    game.tap(Target("button_on.png").nth(0));
    EXPECT_TRUE(Profile::getInstance()->getMusicMute());
    EXPECT_FALSE(Profile::getInstance()->getSoundMute());
}

TEST(Settings, AnotherLanguageIsSavedAndEndsTheApp) {
    Game game = Game::inCity();
    openSettings(game);
    game.tap("language");
    game.tap("ไทย");
    EXPECT_TRUE(game.shows("please_restart_the_game"));
    // Choosing alone does not ask for a restart; that comes with ok, together with the end of the
    // app.
    EXPECT_FALSE(ValdruneMainLayer::isRestartWanted());
    game.tap("ok");
    EXPECT_TRUE(Director::shared().hasEnded());
    EXPECT_TRUE(ValdruneMainLayer::isRestartWanted()) << "the host starts it again";
    // The file holds the language as a number, not under its shown name.
    EXPECT_THAT(*files::read("settings.txt"), HasSubstr(R"("language" "10")"));
}

} // namespace
