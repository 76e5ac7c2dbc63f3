// Where the shell's screens put what the player sees, measured off the nodes of the running app.

#include "yk/util/Layout.h"
#include "data/city/BuildingId.h"
#include "shell/help/FeatureUnlockPopupLayer.h"
#include "shell/start/AppNewFeaturePopupLayer.h"
#include "shell/start/StartLayer.h"
#include "shell/widgets/ToastSprite.h"
#include "support/FunctionBar.h"
#include "support/Game.h"
#include "support/Measure.h"
#include "yk/ui/YkEditBox.h"
#include "yk/ui/YkLabelTTF.h"
#include "yk/ui/YkScrollView.h"

#include <gtest/gtest.h>

namespace {

using measure::Rule;

// Looks at the parent's direct children, not deeper, and returns the first that is a T or derives
// from it. The result is null when none fits, so the tests assert it before measuring.
template <class T>
T* childOf(const Node* parent) {
    for (const auto& child : parent->getChildren())
        if (auto* found = dynamic_cast<T*>(child.get())) return found;
    return nullptr;
}

void logOut(Game& game) {
    game.scrollTo("tag_settings.png");
    game.tap("tag_settings.png");
    game.tap("logout");
}

TEST(Layout, TheStartSceneAndWhatIsNewForAReturningPlayer) {
    Game game = Game::inCity();
    logOut(game);
    // logOut returns while the app may still be on its way to the start, so the popup's own button
    // is what shows that it has come up.
    game.waitFor("i_known");
    game.advance(500ms);

    const auto* start = game.find<StartLayer>();
    const Node* version = game.findAll("v1.2.2").at(0);
    const auto* notice = game.find<AppNewFeaturePopupLayer>();
    ASSERT_TRUE(start && notice);
    const Node* heading = game.findAll("tag_new_app_feature.png").at(0);
    const auto* text = childOf<YkScrollView>(notice);
    ASSERT_TRUE(text);
    measure::expect({
        {"the version's box runs to the right edge", measure::fromRight(version, start), 0},
        {"the version's box is centred at 0.0225", measure::within(version, start).y, 0.0225f},
        {"the heading stands at 0.81125", measure::within(heading, notice).y, 0.81125f},
        {"the text scrolls at y 0.53", measure::within(text, notice).y, 0.53f},
        {"the text scrolls in 0.495 of the height", measure::within(text, notice).height, 0.495f},
    });
}

TEST(Layout, TheUnlockBannerDrawsEachShineAsItsPictureAndGivesEachNameTheWholeWidth) {
    Game game = Game::inCity();
    game.server().setBuilding(static_cast<int>(BuildingId::Stronghold), 2);
    // The popup comes by itself once the server reports the new level. The condition returns a
    // pointer, and null keeps the steps going.
    game.stepUntil([&] { return game.find<FeatureUnlockPopupLayer>(); });
    game.settle();

    auto* banner = game.find<FeatureUnlockPopupLayer>();
    const auto shines = game.findAll("shine_orange.png");
    const auto names = game.findAll("feature_name_forge");
    // These counts have to hold before at(0) below; an assertion ends the test here, where at(0)
    // on an empty list would throw.
    ASSERT_EQ(shines.size(), 3u);
    ASSERT_EQ(names.size(), 1u);
    const Node* picture = game.findAll("tag_feature_harvest.png").at(0);
    Node* shine = shines.at(0);
    // The bounding box of a turned square is wider than its side, about 1.41 times at 45 degrees,
    // so the comparison with the picture needs an angle of 0.
    shine->setRotation(0); // measured upright
    measure::expect({
        {"the shine is as wide as the picture", measure::within(shine, banner).width,
         measure::within(picture, banner).width},
        {"the shine is 0.2 high", measure::within(shine, banner).height, 0.2f},
        {"a name's box is the whole width among three", measure::within(names.at(0), banner).width, 1},
        {"the backdrop is the popup base's", static_cast<float>(banner->getBackdrop()->getOpacity()), 192},
    });
}

TEST(Layout, ButtonsToastsListsAndFieldsOfTheShell) {
    Game game = Game::inCity();
    std::vector<Rule> rules;
    const std::string longText(120, 'W');
    ToastSprite::show(longText);
    auto* toast = game.find<ToastSprite>();
    const auto* toastText = childOf<YkLabelTTF>(toast);
    ASSERT_TRUE(toastText);
    // The expected width is worked out from the same text at run time, so the rule holds no number
    // that depends on the font.
    rules.push_back({"a long toast is as wide as its text", measure::within(toastText, toast).width,
                     Utils::getTextWidth(longText, 0.045f, 0.1f, toast)});

    openFunction(game, "help");
    const Node* groupName = game.findAll("help_group_city").at(0);
    rules.push_back(
        {"a help list's name box is as wide as its row", measure::within(groupName, groupName->getParent()).width, 1});

    // The portrait belongs to the city's own controls, so the help popups have to go before it is
    // tapped.
    game.closeAllPopups();
    game.tap("frame_face.png");
    game.tap("rename");
    const auto* nameBox = game.find<YkEditBox>();
    const Node* field = game.findAll("bg_text_8.png").at(0);
    const Node* random = game.findAll("random").at(0);
    ASSERT_TRUE(nameBox);
    rules.push_back({"a name is typed in 0.9 of its field's width", measure::within(nameBox, field).width, 0.9f});
    rules.push_back({"and in 0.85 of its height", measure::within(nameBox, field).height, 0.85f});
    rules.push_back({"a button's text covers the button", measure::within(random, random->getParent()).width, 1});
    // Each rule took its number when it was pushed. The toast and the help list may therefore be
    // gone by now, and their nodes are not touched again.
    measure::expect(rules);
}

TEST(Layout, TabsBesideAPanelKeepTheirHeightOnANarrowScreen) {
    // At 960 by 640 the window is 1.5 times as wide as it is high. The rule compares the tab with
    // the height of the topmost popup, so a tab that shrank with the width would fail it.
    Game game = Game::inCity({.window = Size(960, 640)});
    openFunction(game, "inventory");
    const Node* tab = game.findAll("bg_button_6.png").at(0);
    measure::expect({{"a tab is 0.1125 high", measure::within(tab, game.popups().back()).height, 0.1125f}});
}

} // namespace
