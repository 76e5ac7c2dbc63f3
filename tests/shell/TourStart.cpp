/*
 * Brings the game to the screens around the start, the login and the settings, one named stop of
 * the tour for each. A stop joins its name to a function that leads there, and where needed to the
 * state the game begins in and the options it is launched with. Most functions build on one
 * another: the settings are opened first and then a row of taps goes deeper, while the account
 * stops log in and out again. Popups are settled before a function returns.
 */
#include "data/player/Player.h"
#include "data/text/StringResCache.h"
#include "shell/Requests.h"
#include "shell/popups/ChangeContentPopupLayer.h"
#include "shell/popups/SettingsPopupLayer.h"
#include "support/Tour.h"

namespace {

using enum Game::Start;
using Purpose = ChangeContentPopupLayer::Purpose;

constexpr int kOtherPlatform = 24;

void show(Game& game, YkPopupLayer* popup) {
    showPopup(popup);
    game.settle();
}

void openSettings(Game& game) {
    show(game, SettingsPopupLayer::create());
}

/// A stop that lies so many taps behind the settings.
auto fromSettings(std::vector<Target> taps) {
    return [taps](Game& game) {
        openSettings(game);
        for (const Target& target : taps) game.tap(target);
    };
}

// Has to begin at the welcome, since it enters the city itself before it logs out. It ends with
// the "i_known" popup still open, which openAccounts then closes.
void logOut(Game& game) {
    game.enterCity();
    fromSettings({"logout"})(game);
    game.waitFor("i_known");
}

void openAccounts(Game& game) {
    logOut(game);
    game.tap("i_known");
    game.advance(500ms);
    game.tap("username");
}

void openEmailLogin(Game& game) {
    for (const char* text : {"username", "login_by_email"}) game.tap(text);
    game.tap(Target(211010).nth(0));
}

// A file must be on offer, or there would be nothing to queue for. The long queue keeps the
// waiting text in view.
void queueADownload(StandIn& server) {
    server.run("update-file", "news/today.txt", Wire().raw("Hear ye"));
    server.run("update-queue", 25);
}

void redeemGiftCode(Game& game) {
    fromSettings({"gift_code", "bg_text_8.png"})(game);
    game.type("WELCOME");
    game.tap("ok");
}

void unbindEmail(Game& game) {
    // Set before the settings open, so that "bind" leads to "unbind_email" and not to the choice
    // with "email" that the bind_mail stop taps.
    Player::getInstance()->setUserName("ann@example.org");
    fromSettings({"bind", "unbind_email"})(game);
}

void rename(Game& game) {
    show(
        game,
        ChangeContentPopupLayer::create(
            {.costStatus = Status::Gold, .costAmount = 200, .currentText = "Aldric", .purpose = Purpose::OwnNickname}));
}

void describeAlliance(Game& game) {
    show(game, ChangeContentPopupLayer::create({.note = tr("alliance_description_too_long", 200),
                                                .currentText = tr("help_quest_list_text"),
                                                .isMultiLine = true,
                                                .purpose = Purpose::AllianceDescription}));
}

// For stops where the state the game begins in is already the screen to see.
void stay(Game&) {}

const Tour
    kTour("start",
          {
              {"language", stay, Launched, {.language = std::nullopt}},
              {"download_queue", [](Game& game) { game.waitFor("waiting"); }, Launched, {.prepare = queueADownload}},
              {"welcome", stay, Welcome},
              {"welcome_qq", stay, Welcome, {.loginType = LoginType::QQOrWeixin}},
              {"servers", [](Game& game) { game.tap("change"); }, Welcome, {.loginType = kOtherPlatform}},
              {"new_features", logOut, Welcome},
              {"accounts", openAccounts, Welcome},
              {"email_login", openEmailLogin, Welcome},
              {"settings", openSettings},
              {"settings_language", fromSettings({"language"})},
              {"push_config", fromSettings({"push_config"})},
              {"bind_option", fromSettings({"bind"})},
              {"bind_mail", fromSettings({"bind", "email"})},
              {"unbind_mail", unbindEmail},
              {"gift_code", fromSettings({"gift_code"}), City, {.loginType = kOtherPlatform}},
              {"reward", redeemGiftCode, City, {.loginType = kOtherPlatform}},
              {"rename", rename},
              {"description", describeAlliance},
          });

} // namespace
