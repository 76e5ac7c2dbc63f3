/*
 * Covers the help pages, opened through their groups or by file name, and the feature tips laid
 * over a scene. Tips swallow taps until the last one, so the tests place a button underneath and
 * watch whether its click arrives. The bare scene leaves nothing else there to take the tap.
 */
#include "data/settings/AccountCache.h"
#include "shell/BareScene.h"
#include "shell/Requests.h"
#include "shell/ValdrunePopupLayer.h"
#include "shell/help/FeatureTipLayer.h"
#include "shell/help/HelpGroupListPopupLayer.h"
#include "shell/help/HelpPopupLayer.h"

#include <gtest/gtest.h>

namespace {

constexpr int kWelcomeTips = 1;
constexpr int kFarmAtFirstLevelTip = 5;

TEST(Help, AGroupOfOnePageOpensItAndALargerOneListsItsPages) {
    Game game = Game::inCity();
    showPopup(HelpGroupListPopupLayer::create());
    game.settle();
    game.tap("help_group_start");
    EXPECT_TRUE(game.find<HelpPopupLayer>());
    EXPECT_FALSE(game.find<HelpGroupItemListPopupLayer>());
    game.closePopup();

    game.tap("help_group_city");
    EXPECT_FALSE(game.shows("walkthrough"));
    game.scrollTo("help_blackjack");
    game.tap("help_blackjack");
    EXPECT_TRUE(game.find<HelpPopupLayer>());
    game.closePopup();
    // The first close removes the page and this one the list below it, which uncovers the groups
    // again.
    game.closePopup();
    EXPECT_TRUE(game.canTap("help_group_city"));
}

TEST(Help, ALongPageScrollsFromItsTopAndAMissingOneCanBeClosed) {
    Game game = Game::inCity();
    showPopup(HelpPopupLayer::create("combat_level.hlp"));
    game.settle();
    EXPECT_TRUE(game.shows("help_combat_level"));

    // Repeated drags push the heading out of view, which shows that the page began at its top.
    for (int drags = 0; drags < 8; ++drags) game.drag(game.at(0.5f, 0.15f), game.at(0.5f, 0.85f));
    game.advance(1s);
    EXPECT_FALSE(game.shows("help_combat_level"));
    game.closePopup();

    showPopup(HelpPopupLayer::create("absent.hlp"));
    game.settle();
    game.closePopup();
    EXPECT_TRUE(game.popups().empty());
}

TEST(Tips, SwallowEveryTapButTheLast) {
    Game game = Game::inCity();
    int clicks = 0;
    ui::button(enterBareScene(game), "bg_button_0.png", "Below", {0.5f, 0.1f}, 0.1f, [&] { ++clicks; });
    // Located before the tip covers the button, so that later taps can go by position.
    const Point button = game.locate("Below");

    FeatureTipLayer::create(kWelcomeTips);
    game.tapAt(button);
    EXPECT_TRUE(game.shows("guide_welcome")) << "a tap in the first half second counts for nothing";
    EXPECT_FALSE(game.shows("tag_pointer.png"));

    game.advance(500ms);
    game.tapAt(button);
    EXPECT_TRUE(game.shows("guide_quests"));
    EXPECT_TRUE(game.shows("tag_pointer.png"));
    EXPECT_EQ(clicks, 0);

    // The tap on the last tip both closes the layer and reaches the button, so the count rises
    // from 0 to 1.
    game.tapAt(button);
    EXPECT_FALSE(game.find<FeatureTipLayer>());
    EXPECT_EQ(clicks, 1);

    constexpr int kUnknownGroup = 999;
    FeatureTipLayer::create(kUnknownGroup);
    // A group without tips is still marked as shown but leaves no layer behind, so the next tap
    // goes straight to the button.
    EXPECT_TRUE(AccountCache::getInstance()->getCurrentAccount()->isFeatureTipGroupShown(kUnknownGroup));
    game.tapAt(button);
    EXPECT_EQ(clicks, 2);
}

TEST(Tips, GoWhenTheyNoLongerApplyOrTheSceneDoes) {
    // The tip applies while building 4 is at level 1, so the level is set up before the city
    // opens. Raising it to 2 makes the tip go without a tap.
    Game game = Game::inCity({.prepare = [](StandIn& server) { server.setBuilding(4, 1); }});
    FeatureTipLayer::create(kFarmAtFirstLevelTip);
    refreshScene();
    EXPECT_TRUE(game.shows("guide_farm"));
    game.server().setBuilding(4, 2);
    game.settle();
    EXPECT_FALSE(game.shows("guide_farm"));

    FeatureTipLayer::create(kWelcomeTips);
    bool isClicked = false;
    // The tip was created in the city and must leave with it; otherwise it would swallow the tap
    // on "Next".
    ui::button(enterBareScene(game), "bg_button_0.png", "Next", {0.5f, 0.1f}, 0.1f, [&] { isClicked = true; });
    game.tap("Next");
    EXPECT_TRUE(isClicked);
}

/// A popup that pops up, as a prompt from a push or a reply may.
class Prompt final : public ValdrunePopupLayer {
public:
    Prompt() { setAnimationType(PopupAnimation::Pop); }
    void initAsSubLayer() override {
        ValdrunePopupLayer::initAsSubLayer();
        ui::image(this, "bg_popup_13.png", {0.5f, 0.5f, 0.4f, 0.4f});
    }
};

TEST(Tips, APopupShownAfterATipCoversItBackdropAndAll) {
    Game game = Game::inCity();
    FeatureTipLayer::create(kWelcomeTips);
    // The second popup comes after the first has gone, when the counter has been counted again.
    for (int popup = 0; popup < 2; ++popup) {
        auto* prompt = makeTemporary<Prompt>();
        showPopup(prompt);
        game.settle();
        // For each node drawn above the backdrop, the climb through its parents must end at the
        // prompt. Reaching null instead means that the node belongs to something else, such as the
        // tip, and the check fails.
        for (const Node* node : game.drawnOver(prompt->getBackdrop())) {
            const Node* up = node;
            while (up && up != prompt) up = up->getParent();
            EXPECT_EQ(up, prompt) << "popup " << popup << ": " << typeid(*node).name() << " stands above the backdrop";
        }
        prompt->onBack();
        game.settle();
    }
    // The tip was only covered: after both popups have closed, it is still at its first text.
    EXPECT_TRUE(game.shows("guide_welcome"));
}

} // namespace
