// The box that says the server cannot be reached, and the quit question: what stands above them, and their backing.

#include "data/text/StringResCache.h"
#include "engine/scene/Director.h"
#include "shell/ValdruneMainLayer.h"
#include "shell/ValdruneMessageLayer.h"
#include "shell/widgets/BroadcastSprite.h"
#include "shell/widgets/ToastSprite.h"
#include "support/Arena.h"
#include "support/Game.h"
#include "support/Guide.h"
#include "support/Sandbox.h"
#include "yk/network/YkSocket.h"

#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

constexpr int kRetryTag = ValdruneMainLayer::kTagRetry;
constexpr int kQuitTag = ValdruneMainLayer::kTagQuit;

YkPopupLayer* boxTagged(const Game& game, int tag) {
    for (YkPopupLayer* popup : game.popups())
        if (popup->getTag() == tag && popup->isRunning()) return popup;
    return nullptr;
}

/// What of the rest of the screen is drawn above the box's dark backing, described for a failure message; empty when
/// the backing covers the whole window and only the box itself is drawn over it.
std::vector<std::string> drawnOverTheBacking(const Game& game, const YkPopupLayer& box,
                                             const Node* mayStandAbove = nullptr) {
    const Node* backing = box.getBackdrop();
    if (!backing || !backing->isVisible()) return {"no backing"};
    std::vector<std::string> over;
    const Rect window({}, Director::shared().getWindowSize());
    const Rect covered = backing->getWorldBoundingBox();
    if (covered.intersection(window) != window) over.emplace_back("part of the window beside the backing");
    for (const Node* node : game.drawnOver(backing)) {
        bool isTheBox = false;
        for (const Node* up = node; up && !isTheBox; up = up->getParent()) isTheBox = up == &box || up == mayStandAbove;
        if (!isTheBox) over.push_back(typeid(*node).name() + (" tag " + std::to_string(node->getTag())));
    }
    return over;
}

/// The game finds the line gone and every further connection closed at once.
void loseTheServer(Game& game) {
    EXPECT_EQ(game.server().ask("refuse 1"), "ok");
    game.server().closeConnection();
    game.stepUntil([&] { return boxTagged(game, kRetryTag) != nullptr; }, 5s);
    game.settle();
}

} // namespace

TEST(RetryBox, TheTriesOfTheGamesOwnLeaveTheBoxReadableAndItsOkWithinReach) {
    StandIn server({.stateFile = sandbox::dataFolder() + "host/world.json"});
    Game game = Game::inCity({.standIn = &server});
    server.stop();
    game.stepUntil([&] { return boxTagged(game, kRetryTag) != nullptr; }, 5s);

    // The first tries come less than a second apart: every frame of the first seconds is looked at.
    bool sawATry = false;
    for (int frame = 0; frame < 6 * 60; ++frame) {
        game.step();
        const YkPopupLayer* box = boxTagged(game, kRetryTag);
        ASSERT_TRUE(box) << "frame " << frame;
        if (box->getActionCount() > 0) continue; // still coming in
        ASSERT_THAT(drawnOverTheBacking(game, *box), IsEmpty()) << "frame " << frame;
        ASSERT_TRUE(game.canTap("ok")) << "frame " << frame;
        sawATry = sawATry || game.showsPart(tr("reconnecting"));
    }
    EXPECT_TRUE(sawATry) << "the box says when a try is under way";

    server.startAgain();
    game.tap("ok");
    game.settle();
    EXPECT_THAT(game.popups(), IsEmpty());
    EXPECT_TRUE(YkSocket::sharedSocket()->isSignedIn());
}

TEST(RetryBox, NeitherATipOfAFloorNorTheScreensBordersStandAboveIt) {
    Game game = Game::inCity({.tips = true});
    for (hearTheGuide(game); !game.popups().empty(); hearTheGuide(game)) game.closePopup();
    arena::enter(game, arena::decodeRun({}, {{}}));
    game.settle();
    ASSERT_TRUE(game.shows("tag_pointer.png")) << "the floor's guide points at something";
    loseTheServer(game);
    EXPECT_THAT(drawnOverTheBacking(game, *boxTagged(game, kRetryTag)), IsEmpty());
}

TEST(RetryBox, OnASquarerWindowTheBackingDarkensTheBordersToo) {
    Game game = Game::inCity({.window = {1024, 768}});
    game.back();
    EXPECT_THAT(drawnOverTheBacking(game, *boxTagged(game, kQuitTag)), IsEmpty());
}

// Either box may come first and either may go first; the one left keeps its backing. While both stand, the quit
// question and its backing lie over the other box, so that it can always be answered.
TEST(RetryBox, TheBoxAndTheQuitQuestionKeepTheirBackingInAnyOrder) {
    struct Order {
        bool quitFirst;
        bool quitGoesFirst;
    };
    Game game = Game::inCity();
    for (const Order order : {Order{false, true}, {false, false}, {true, true}, {true, false}}) {
        SCOPED_TRACE(testing::Message() << "quit first " << order.quitFirst << ", goes first " << order.quitGoesFirst);
        if (order.quitFirst) game.back();
        loseTheServer(game);
        if (!order.quitFirst) game.back();
        game.settle();
        YkPopupLayer* retry = boxTagged(game, kRetryTag);
        YkPopupLayer* quit = boxTagged(game, kQuitTag);
        ASSERT_TRUE(retry && quit);
        EXPECT_THAT(drawnOverTheBacking(game, *quit), IsEmpty());
        EXPECT_FALSE(game.canTap(Target("ok").near("Quit?").nth(1))) << "the box below takes no touch";

        if (order.quitGoesFirst) {
            game.tap("cancel");
        } else {
            EXPECT_EQ(game.server().ask("calm"), "ok");
            // The wait may have grown over the orders before.
            game.stepUntil([&] { return !boxTagged(game, kRetryTag); }, 40s);
        }
        game.settle();
        const int leftTag = order.quitGoesFirst ? kRetryTag : kQuitTag;
        ASSERT_TRUE(boxTagged(game, leftTag));
        EXPECT_FALSE(boxTagged(game, order.quitGoesFirst ? kQuitTag : kRetryTag));
        EXPECT_THAT(drawnOverTheBacking(game, *boxTagged(game, leftTag)), IsEmpty());
        game.advance(3s); // and after the next try, if one is due
        if (const YkPopupLayer* left = boxTagged(game, leftTag)) {
            EXPECT_THAT(drawnOverTheBacking(game, *left), IsEmpty());
        }

        // Back to a calm city for the next order.
        EXPECT_EQ(game.server().ask("calm"), "ok");
        if (boxTagged(game, kQuitTag)) game.tap("cancel");
        game.stepUntil([&] { return YkSocket::sharedSocket()->isSignedIn() && game.popups().empty(); }, 40s);
    }
}

TEST(RetryBox, TheShutdownCountdownAndBroadcastsStandBelowABoxAndAToastAbove) {
    Game game = Game::inCity();
    game.server().push(50004, Wire().i64(600'000));
    game.settle();
    ASSERT_TRUE(game.shows("server_will_shutdown"));
    game.back();
    BroadcastSprite::show("The king is crowned");
    ToastSprite::show("Saved");
    game.step(30);
    const YkPopupLayer* quit = boxTagged(game, kQuitTag);
    ASSERT_TRUE(quit && game.find<ToastSprite>() && game.find<BroadcastSprite>());
    EXPECT_THAT(drawnOverTheBacking(game, *quit, game.find<ToastSprite>()), IsEmpty());
    EXPECT_THAT(game.drawnOver(game.find<ToastSprite>()), IsEmpty()) << "the toast says its word above everything";
}
