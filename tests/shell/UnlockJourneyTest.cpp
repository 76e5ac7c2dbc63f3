/*
 * Plays through one feature's unlocking in a running city: a locked button answers with a text,
 * the stronghold's upgrade brings a banner, and the same button then opens a popup. The steps
 * build on each other, so their order matters.
 */
#include "data/city/BuildingId.h"
#include "data/progress/FeatureUnlock.h"
#include "shell/effects/GfxEffect.h"
#include "shell/help/FeatureUnlockPopupLayer.h"
#include "support/Game.h"
#include "yk/ui/YkSprite.h"

#include <gtest/gtest.h>

namespace {

TEST(AppJourney, AnUpgradeAnnouncesAndOpensAFeature) {
    Game game = Game::inCity();
    game.tap("tag_news.png");
    EXPECT_TRUE(game.java().webViewUrl());
    game.closePopup();
    EXPECT_FALSE(game.java().webViewUrl());

    // Counted before the tap, to show that a locked button is turned down on the client without
    // asking the server.
    const size_t sent = game.server().requests().size();
    game.tap("tag_gear.png");
    EXPECT_TRUE(game.shows(FeatureUnlockCache::getInstance()->getLockedText(Feature::Gear)));
    EXPECT_TRUE(game.popups().empty());
    EXPECT_EQ(game.server().requests().size(), sent);

    game.server().setBuilding(static_cast<int>(BuildingId::Stronghold), 2);
    game.stepUntil([&] { return game.shows("text_feature_unlocked.png"); });
    game.advance(1800ms);
    EXPECT_TRUE(game.shows("tag_wing.png"));
    EXPECT_TRUE(game.shows("feature_name_gear"));
    // This tap comes too early and must leave the banner open; after another 200 ms the same tap
    // closes it.
    game.tapAt(game.at(0.5f, 0.5f));
    ASSERT_TRUE(game.find<FeatureUnlockPopupLayer>());
    game.advance(200ms);
    game.tapAt(game.at(0.5f, 0.5f));
    EXPECT_FALSE(game.find<FeatureUnlockPopupLayer>());

    game.tap("tag_gear.png");
    EXPECT_EQ(game.popups().size(), 1u);
    game.closePopup();

    // The stronghold's flags wave.
    const auto* flag = game.find<GfxEffectAnimation>();
    ASSERT_TRUE(flag && flag->isVisibleInTree());
    const auto* cloth = dynamic_cast<YkSprite*>(flag->getChildren().at(0).get());
    const std::string frame = cloth->getImageName();
    // Long enough for the animation to move to another image, which is compared by name.
    game.advance(200ms);
    EXPECT_NE(cloth->getImageName(), frame);
}

} // namespace
