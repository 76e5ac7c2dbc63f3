// The board and the combat screen where touches and animations cross, and with runs that make no sense.

#include "CampaignGame.h"
#include "campaign/board/LevelFloorSprite.h"
#include "campaign/combat/ResultPopups.h"
#include "data/campaign/CampaignEnemyCache.h"
#include "data/text/StringResCache.h"

#include <gmock/gmock.h>

namespace {

using namespace arena;
using enum EnemySkillId;

// Asks for the current layer on each call, so it stays right after a change of scene; there must
// be a current layer.
bool isBlocked() {
    return YkMainLayer::currentMainLayer()->isBlocking();
}

// The strike that follows the second reveal makes one kill. The later touch on slot 0 must then
// change nothing: experience stays that of one kill and morale stays at 1000, so no blow was
// exchanged.
TEST(Board, ADeadEnemyThatIsStillOnShowTakesNoTouch) {
    Game game = Game::inCity();
    const Bout bout(game, {.runes = {{CampaignSkillId::StrikeOnReveal, 1000}}}, {Enemy{}, Enemy{.kind = 2}});
    bout.touch(0);
    poke(game, bout.slot(1));
    // Stops at the first frame in which the board takes touches again. Waiting for the animations
    // to end would take the dead enemy's picture away, and the assertion below makes sure that it
    // is still there.
    game.stepUntil([] { return !isBlocked(); });
    ASSERT_TRUE(game.shows("enemy_1.png"));

    bout.touch(0);
    EXPECT_EQ(bout->getExpGain(), kExp);
    EXPECT_EQ(bout->getMorale(), 1000);
}

// The first floor is left while one of its waits is still running. The wait must end all the same,
// or the board of the second floor would stay blocked.
TEST(Board, AWaitThatOutlastsTheFloorStillEnds) {
    Game game = Game::inCity();
    const Enemy slowToDie{.skills = {{Conspicuous}, {Meek}, {Plague}}};
    const auto run = decodeRun({.runes = {{CampaignSkillId::FirstStrike, 1000}}},
                               {{.enemies = {slowToDie}}, {.enemies = {Enemy{}}}});
    enter(game, run);
    // Without a pending wait the test would pass and prove nothing.
    ASSERT_GT(run->getCurrentDelayTime(), 0.5f);
    poke(game, *run->getCurrentFloorCombatData()->getUpstairLevelSlot());
    game.advance(3s);
    EXPECT_TRUE(game.shows("2/2"));
    EXPECT_FALSE(isBlocked());
}

// Only the slot under finger 0 is revealed; the second finger's press and lift are ignored, even
// though finger 0 lifts first.
TEST(Board, TwoFingersMakeOneMove) {
    Game game = Game::inCity();
    const Bout bout(game, {}, {});
    // Two separate loops, so that both fingers are down before either is lifted.
    for (const int finger : {0, 1}) game.press(centreOf(game, bout.slot(finger)), finger);
    for (const int finger : {0, 1}) game.lift(centreOf(game, bout.slot(finger)), finger);
    game.settle();
    EXPECT_TRUE(bout.slot(0).getIsRevealed());
    EXPECT_FALSE(bout.slot(1).getIsRevealed());
}

// Looks for the number on the screen, not in the run: whichever of the shot and the drain is drawn
// last, the text must end at 810.
TEST(Board, AnArrowThatLandsLateLeavesTheTrueMorale) {
    Game game = Game::inCity();
    const Bout bout(game, {}, {Enemy{.skills = {{RangedAttack, 1}, {CurseDrain, 100}}}});
    bout.touch(0);
    game.advance(3s);
    EXPECT_TRUE(game.shows("810"));
}

TEST(Board, AUsedUpResurrectionLosesItsMark) {
    Game game = Game::inCity();
    const Bout bout(game, {}, {Enemy{.skills = {{Resurrect}}}, Enemy{.skills = {{Resurrect}}}});
    // Reveals both enemies and then strikes the first, which uses up its resurrection. The one
    // mark left belongs to the second.
    bout.touch({0, 1, 0});
    EXPECT_EQ(game.findAll("enemy_skill_1.png").size(), 1u);

    // Changes the skill's count directly, without a fight, so the sprite has to be told to read
    // the skills again.
    bout.enemy(1)->getSkillDataArray().front()->decreaseLocalParam();
    game.find<LevelFloorSprite>()->refreshSkill();
    game.settle();
    EXPECT_FALSE(game.shows("enemy_skill_1.png"));
}

TEST(Board, TheStairWarnsOfEnemiesOnceAndOfLootAlways) {
    Game game = Game::inCity({.tips = true});
    game.advance(1s);
    const Bout bout(game, {}, {DropType::TopStair, DropType::HiddenReward});
    bout.touch(0);
    EXPECT_TRUE(game.shows("topstair_tip"));
    game.closePopup();

    // The order of the list is part of the check: the first touch asks about the star, and the two
    // after it ask about the reward. Each question is cancelled, so the run goes on.
    for (const char* question :
         {"enter_next_port_star_prompt", "enter_next_port_reward_prompt", "enter_next_port_reward_prompt"}) {
        bout.touch(0);
        EXPECT_TRUE(game.shows(question));
        game.tap("cancel");
    }
    // None of the cancelled questions may have reported the run.
    EXPECT_THAT(game.server().requests(40456), testing::IsEmpty());

    // The server knows of no such run, which is answered like one that was reported before.
    bout.touch({1, 0});
    game.waitFor("start_a_level");
    EXPECT_EQ(game.server().requests(40456).size(), 1u);
    EXPECT_FALSE(game.find<LevelCombatResultWinPopupLayer>());
}

TEST(Board, ALongTouchExplainsEachThingOnTheBoardAndTakesNothing) {
    Game game = Game::inCity();
    const Bout bout(game, {},
                    {DropType::MagicCrystal, DropType::Morale, DropType::Mana, DropType::TopStair, FlagType::Attack,
                     FlagType::Armor, Enemy{.skills = {{EnemySkillId::CurseSilence}}}});
    const auto expectTip = [&](const LevelSlot& slot, const std::string& tip) {
        longTouch(game, slot);
        EXPECT_TRUE(game.shows(tip)) << tip;
        game.closePopup();
    };
    // Has to come before the touches below, because a slot gives the tile's tip only while it is
    // covered.
    expectTip(bout.slot(0), "tile_tip");
    expectTip(*bout.floor().getDownstairLevelSlot(), "downstair_tip");

    bout.touch({0, 1, 2, 3, 4, 5, 6});
    // Each tip stands at the index of its slot. The enemy in slot 6 has no entry; the curse it
    // brings is looked up further down.
    const std::vector<std::string> tips = {tr("magic_crystal_tip", 1, kCrystalBonus / 10),
                                           tr("morale_tip", kMoralePickup / 10),
                                           tr("mana_tip", kManaPickup),
                                           "topstair_tip",
                                           tr("attack_flag_tip", kAttackFlagBonus / 10),
                                           "armor_flag_tip"};
    for (int place = 0; place < static_cast<int>(tips.size()); ++place) expectTip(bout.slot(place), tips[place]);
    const auto& slots = bout.floor().getSlotArray();
    // The curse is not among the things placed by the test, so its slot is found by its drop.
    const auto curse = std::ranges::find_if(slots, [](const auto& slot) { return slot->hasDrop(DropType::Curse); });
    ASSERT_NE(curse, slots.end());
    expectTip(**curse, "enemy_skill_7_description");

    // Mana lay under one of the long touches, and 6 shows that it was not picked up.
    EXPECT_EQ(bout->getMana(), 6);
    EXPECT_THAT(game.complaints(), testing::IsEmpty());
}

TEST(Board, WhatTheTablesDoNotKnowIsPlayedWithoutAPicture) {
    Game game = Game::inCity();
    // Empties the cache before the bout is made, so that the board is built without any enemy
    // records.
    CampaignEnemyCache::getInstance()->unload();
    const Bout bout(game, {.runes = {{CampaignSkillId{99}}}},
                    {Enemy{.skills = {{EnemySkillId{99}}}, .type = TroopType{99}}, arena::Scroll{ScrollId{99}},
                     arena::Scroll{ScrollId::Polymorph, 500}});
    bout.touch({0, 1, 2});
    for (const int place : {0, 1}) {
        longTouch(game, bout.slot(place));
        game.closeAllPopups();
    }
    game.tap("frame_face.png");
    game.closePopup();

    // After being shown and explained, the unknown things are also used: the scrolls first, then
    // the enemy.
    bout.touch({1, 2, 0, 0});
    EXPECT_TRUE(game.shows("950"));
    EXPECT_EQ(bout->getMana(), 2);
    EXPECT_THAT(game.complaints(), testing::IsEmpty());
}

TEST(Board, ARunWithoutLevelOrFloorsCanOnlyBeLeft) {
    Game game = Game::inCity();
    // Covers a level that does not exist, a run with no floors, and no run at all. The braced list
    // holds Refs and lives as long as the loop, which keeps the plain pointer valid.
    for (LevelCombatData* run :
         {decodeRun({.levelId = -1}, {{.enemies = {Enemy{}}}}), decodeRun({}, {}), Ref<LevelCombatData>()}) {
        enter(game, run);
        EXPECT_FALSE(game.shows("portal_normal.png"));
        game.tap("back");
        game.tap("ok");
        EXPECT_TRUE(game.shows(ScreenTag::CampaignMap));
    }
    EXPECT_THAT(game.complaints(), testing::IsEmpty());
}

} // namespace
