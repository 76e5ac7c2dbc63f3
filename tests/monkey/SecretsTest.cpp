// The ways that a password or a token takes through the client, which the monkey only walks by luck.

#include "data/player/Player.h"
#include "monkey/Audit.h"
#include "support/Game.h"
#include "support/Relogin.h"

#include <gmock/gmock.h>

namespace {

// Looks for the collected secrets in two places: the log, where an offending line is shown with
// the failure, and the files that Secrets itself searches.
void expectHidden(const Secrets& secrets) {
    for (const std::string& line : sandbox::logLines()) EXPECT_FALSE(secrets.appearIn(line)) << line;
    EXPECT_THAT(secrets.tellingFiles(), testing::IsEmpty());
}

TEST(Secrets, NeitherAGuestsPasswordNorAChosenOneIsWrittenInClear) {
    Game game = Game::inCity();
    Secrets secrets;
    secrets.collect();
    expectHidden(secrets);

    game.scrollTo("tag_settings.png");
    for (const char* button : {"tag_settings.png", "bind", "email"}) game.tap(button);
    size_t field = 0;
    for (const char* text : {"ann@example.org", "secret-42", "secret-42"}) {
        // The three fields share one background image and are told apart by their order: 0 takes
        // the address, 1 and 2 the same password.
        game.tap(Target("bg_text_8.png").nth(field++));
        game.type(text);
    }
    game.tap("ok");
    loseConnection(game);
    secrets.collect();
    // Collected once before the binding and once after it, so the old password is looked for as
    // well as the chosen one.
    EXPECT_EQ(secrets.count(), 2);
    expectHidden(secrets);
}

TEST(Secrets, NorAreAPlatformsTokenAndThePasswordIssuedForIt) {
    Game game = Game::inCity({.loginType = LoginType::QQOrWeixin});
    Secrets secrets;
    secrets.collect();
    loseConnection(game);
    // Without this the check below could pass for want of anything to look for.
    EXPECT_GE(secrets.count(), 2);
    expectHidden(secrets);
}

} // namespace
