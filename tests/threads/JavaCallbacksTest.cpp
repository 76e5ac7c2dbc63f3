/*
 * Calls the from_java functions from outside the game's own flow and checks what reaches Profile,
 * the toast and the socket. The first test runs a second thread against a game that the main
 * thread keeps advancing; the two share an atomic frame counter and a done flag. The second test
 * has a Driver but no scene, and shows which values are stored at once and which wait for a step.
 */
#include "data/settings/Profile.h"
#include "shell/JavaBridge.h"
#include "shell/widgets/ToastSprite.h"
#include "support/Game.h"
#include "yk/network/YkSocket.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(JavaCallbacks, AnotherThreadMayCallThemWhileTheGameRunsAndReconnects) {
    constexpr int kRounds = 30;
    Game game = Game::inCity();
    std::atomic<int> frames = 0;
    std::atomic<bool> isDone = false;
    std::jthread java([&] {
        for (int round = 1; round <= kRounds; ++round) {
            const std::string text = std::to_string(round);
            from_java::setDeviceInfo("device" + text);
            from_java::setInviteeInfo(text, text);
            from_java::disableAutoAbort();
            from_java::showConnectingLayer();
            from_java::showToast("ok");
            from_java::loginSuccess("id" + text, "token" + text);
            from_java::enableAutoAbort();
            from_java::abortSocket();
            // Blocks until the counter differs from the value just read, so the main loop gets to
            // count a frame before the next round. That loop runs until isDone, so the wait ends.
            frames.wait(frames);
        }
        from_java::showToast("cancel");
        isDone = true;
    });
    while (!isDone) {
        game.advance(100ms);
        ++frames;
        frames.notify_one();
    }
    // The loop may stop before the last calls have been handled.
    game.settle();

    EXPECT_EQ(Profile::getInstance()->getDeviceUserId(), "device30");
    EXPECT_EQ(Profile::getInstance()->getOuterAccessToken(), "token30");
    EXPECT_TRUE(game.shows("cancel")) << "the last call is handled last";
    EXPECT_TRUE(YkSocket::sharedSocket()->isSignedIn());
    EXPECT_TRUE(game.popups().empty());
}

TEST(JavaCallbacks, WithoutASceneTheValuesAreStoredAndNoHandlerRuns) {
    Driver driver;
    from_java::setDeviceInfo("device");
    // An empty id does not replace the one already stored.
    from_java::setDeviceInfo("");
    from_java::bindFacebookId("facebook");
    from_java::showToast("ok");
    from_java::shareSuccess();
    EXPECT_EQ(Profile::getInstance()->getDeviceUserId(), "device");
    EXPECT_EQ(Profile::getInstance()->getFacebookId(), "") << "that is the main thread's to store";
    driver.step();
    EXPECT_EQ(Profile::getInstance()->getFacebookId(), "facebook");
    EXPECT_EQ(ToastSprite::getPendingText(), "ok");
}

} // namespace
