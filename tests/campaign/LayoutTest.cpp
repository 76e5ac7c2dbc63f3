// Where the campaign's screens put things, measured from the nodes of screens opened by touches.

#include "CampaignGame.h"
#include "campaign/board/LevelFloorSprite.h"
#include "campaign/combat/ResultPopups.h"
#include "campaign/map/CampaignDetailPopupLayer.h"
#include "engine/widgets/ProgressTimer.h"
#include "shell/effects/GfxEffect.h"
#include "support/Measure.h"

namespace {

using namespace arena;
using measure::Rule;

TEST(CampaignLayout, TheBoardsStarsAndExperience) {
    Game game = Game::inCity();
    const Bout bout(game, {}, {Enemy{}});
    bout.touch(0);
    // The loop steps the game itself and reads the icon's height in 180 frames one by one, because
    // settle() would run past the peak. If no icon appears, highest stays 0 and the measurement
    // fails.
    poke(game, bout.slot(0));
    const LevelFloorSprite* board = game.find<LevelFloorSprite>();
    float highest = 0;
    for (int frame = 0; frame < 180; ++frame, game.step())
        for (const Node* icon : game.findAll("tag_exp_teal.png"))
            highest = std::max(highest, measure::within(icon, board).y);
    game.settle();

    ASSERT_EQ(bout->getScore(), 50);
    std::vector<const ProgressTimer*> stars;
    // The light star has no search of its own: it is the ProgressTimer that shares a parent with a
    // gray star.
    for (const Node* gray : game.findAll("tag_star_gray.png"))
        for (const Node* child : gray->getParent()->getChildren())
            if (const auto* light = dynamic_cast<const ProgressTimer*>(child)) stars.push_back(light);
    // An ASSERT, as stars[1] is read straight afterwards.
    ASSERT_EQ(stars.size(), 3u);
    EXPECT_NEAR(stars[1]->getPercentage(), 83, 1);

    // Rows count down from the top in steps of 0.2 of the board's height: row 0 has its centre at
    // 0.9, so its icon should peak at 0.9 + 0.1 = 1.0.
    const float cellCentre = 0.9f - 0.2f * static_cast<float>(bout.slot(0).getRow());
    measure::expect({
        {"the experience rises half a cell from the cell's centre", highest, cellCentre + 0.1f},
        {"a star on its way is the light star, filled as a bar", stars[1]->getOpacity() / 255.0f, 1},
    });
}

TEST(CampaignLayout, TheVictory) {
    Game game = Game::inCity();
    openFirstCampaign(game);
    startSelectedLevel(game);
    playCarefully(game);
    game.stepUntil([&] { return game.shows("continue"); });
    // Without loot on the screen, finding no plate would prove nothing.
    ASSERT_FALSE(LevelCombatData::getInstance()->getRewardObtainArray().empty());
    measure::expect({
        {"the loot lies on no plate", static_cast<float>(game.findAll("bg_text_20.png").size()), 0},
    });
}

TEST(CampaignLayout, TheDefeat) {
    Game game = Game::inCity();
    // The first touch reveals the enemy and the second fights it: 50 morale against 100 power
    // leaves -50, which opens the defeat popup.
    Bout(game, {.morale = 50}, {Enemy{}}).touch({0, 0});
    const Node* defeat = game.find<LevelCombatResultFailedPopupLayer>();
    const Node* close = game.findAll("button_close.png").at(0);
    const Rect bounds = measure::within(close, defeat);
    measure::expect({
        {"the close button stands at the right", measure::fromRight(close, defeat), 0},
        {"and at the top", bounds.y + bounds.height / 2, 1},
    });
}

TEST(CampaignLayout, TheLevelDetailsChest) {
    Game game = Game::inCity();
    openFirstCampaign(game);
    game.waitFor("tag_chest.png");
    const Node* detail = game.find<CampaignDetailPopupLayer>();
    measure::expect({
        {"the chest's stars stand at 0.699",
         measure::within(game.findAll(Target("tag_star_light.png").near("tag_chest.png")).at(0), detail).y, 0.699f},
    });
}

TEST(CampaignLayout, ACrystalTwinklesWithOneStarAndAScrollGivesOffSmallSparks) {
    Game game = Game::inCity();
    const Bout bout(game, {}, {arena::Scroll{ScrollId::FireBall}, DropType::MagicCrystal, Enemy{}});
    bout.touch({0, 1});
    const Node* stars = game.find<GfxEffectStarShine>();
    const Node* sparks = game.find<GfxEffectSmallFlame>();
    // Both effects are dereferenced below, so the test stops here if either is absent.
    ASSERT_TRUE(stars && sparks);
    float tallest = 0; // a spark shrinks as it burns out
    for (const auto& spark : sparks->getChildren())
        tallest = std::max(tallest, measure::within(spark.get(), sparks).height);
    measure::expect({
        {"one star", static_cast<float>(stars->getChildren().size()), 1},
        {"a spark is 0.1 of its effect high", tallest, 0.1f},
    });
}

} // namespace
