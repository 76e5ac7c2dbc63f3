/*
 * Checks hero skills, experience and captivity times by loading definition tables, feeding heroes
 * hand-built records and reading back numbers and texts. The skill tests use a tiny table made in
 * code, while the hero tests load the shipped definitions and take their expected values from
 * them. Tables and the signed-in player are shared singletons, so a test loads its tables before
 * it asks anything of a hero.
 */
#include "data/hero/Hero.h"

#include "SmallTables.h"
#include "data/GameData.h"
#include "data/hero/HeroSkill.h"
#include "data/social/PrisonerParam.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "support/Paths.h"
#include "support/Wire.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

std::string skill(int id, const char* params, int requiredSkill) {
    return formatText("<hero_skill id='%d' name_res_id='farming' image='' description_res_id='farming' level_max='10' "
                      "level_threshold='5,10' level_param='%s' unlock_hero_skill_id='%d' unlock_hero_skill_level='3' "
                      "effect_type='food_production'/>",
                      id, params, requiredSkill);
}

void loadSkills() {
    small::texts(
        {{"farming", "Farming"}, {"current", "Now"}, {"next_level", "Next"}, {"max", "Max"}, {"requirement", "Needs"}});
    // Skill 1 has no prerequisite (-1), while skill 2 needs skill 1 at level 3.
    ASSERT_TRUE(small::load<HeroSkillCache>(skill(1, "10,20", -1) + skill(2, "10", 1)));
}

bool loadShipped(DefinitionFile* table) {
    return table->loadText(files::read(paths::sourceFolder() + "content/definitions/" + table->getFileName()).value());
}

} // namespace

TEST(HeroSkill, GrowsByBands) {
    loadSkills();
    const HeroSkillCache* table = HeroSkillCache::getInstance();
    // Levels 1 to 5 add 10 each and levels 6 to 10 add 20 each, so level 7 gives 5 * 10 + 2 * 20 =
    // 90. Past level 10 the bonus stays at 150.
    for (const auto [level, bonus] : {std::array{0, 0}, {3, 30}, {5, 50}, {7, 90}, {10, 150}, {12, 150}})
        EXPECT_EQ(table->getSkill(1)->getParam(level), bonus) << level;
    EXPECT_EQ(table->getSkill(2)->getParam(10), 50) << "a band without a value adds nothing";
}

TEST(HeroSkill, TextsAndLocksFollowWhatTheHeroHasLearned) {
    loadSkills();
    const HeroSkill* first = HeroSkillCache::getInstance()->getSkill(1);
    const HeroSkill* second = HeroSkillCache::getInstance()->getSkill(2);
    EXPECT_FALSE(second->isUnlocked()) << "nobody is signed in";
    EXPECT_EQ(second->getUnlockSkillName(), "Needs:Farming Lv 3");
    EXPECT_EQ(first->getCurrentSkillParamText(), "Now:+0.0%");
    // A param counts tenths of a percent, so 10 reads as 1.0%.
    EXPECT_EQ(first->getNextSkillParamText(), "Next:+1.0%");

    const auto hero = makeRef<Hero>();
    small::signIn()->setCurrentHero(hero);
    // Two pairs of id and level: the unknown skill 99 is dropped, and skill 1 at level 2 is one
    // short of unlocking skill 2.
    hero->decodeSkillData(Wire().i32({2, 99, 5, 1, 2}).buffer());
    EXPECT_EQ(hero->getHeroSkillData(99), nullptr);
    EXPECT_FALSE(second->isUnlocked());
    EXPECT_EQ(first->getNextSkillParamText(), "Next:+3.0%");

    hero->setSkillLevel(1, 10);
    // Had the one pair that does follow been taken, skill 1 would fall to level 1 and skill 2
    // would lock again.
    hero->decodeSkillData(Wire().i32({1'000'000'000, 1, 1}).buffer());
    EXPECT_TRUE(second->isUnlocked()) << "a cut list replaces nothing";
    EXPECT_EQ(first->getCurrentSkillParamText(), "Now:+15.0%");
    EXPECT_EQ(first->getNextSkillParamText(), "Next:Max");
}

TEST(Hero, ExperienceIsMeasuredAgainstItsLevel) {
    ASSERT_TRUE(loadShipped(GameData::getInstance()));
    const GameData* game = GameData::getInstance();
    Hero hero;
    hero.setLevel(2);
    // The list starts at level 1, so level 2 reads entry 1. One point short shows 99 because the
    // percentage is rounded down.
    hero.setExp(game->getHeroExpMax()[1] - 1);
    EXPECT_EQ(hero.getExpMax(), game->getHeroExpMax()[1]);
    EXPECT_EQ(hero.getExpPercentage(), 99);

    hero.setLevel(game->getHeroLevelMax());
    EXPECT_EQ(hero.getExpMax(), Hero::kNoNextLevel);
    EXPECT_EQ(hero.getExpPercentage(), 100);
    for (const int outside : {0, game->getHeroLevelMax() + 1}) {
        hero.setLevel(outside);
        EXPECT_EQ(hero.getExpMax(), 0);
    }
}

TEST(Hero, APrisonersTimesRunFromTheCapture) {
    ASSERT_TRUE(loadShipped(PrisonerParam::getInstance()));
    const PrisonerParam* rules = PrisonerParam::getInstance();
    // The 200 is in tenths of a percent and cuts the execution time by 20%, hence base * 8 / 10
    // below. The escape time is not affected.
    small::signIn()->decodeEffectData(Wire().i32({1, 16, 200, 0}).i64(60'000).buffer());
    Hero prisoner;
    // The 1000 is time already spent in captivity, which both remaining times have lost.
    prisoner.decode(Wire().i32({3, 1}).i64(1000).i32(5).i64(0).i32(0).buffer());
    EXPECT_TRUE(prisoner.getIsCaptured());
    EXPECT_EQ(prisoner.getFaceFileName(), "mface_3.png");
    EXPECT_EQ(prisoner.getExecuteTimeRemain(), rules->getExecuteTimeBase() * 8 / 10 - 1000);
    EXPECT_EQ(prisoner.getEscapeTimeRemain(), rules->getEscapeTime() - 1000);

    // Long after both deadlines the remaining times stop at zero instead of turning negative.
    advanceVirtualClock(1000h);
    EXPECT_EQ(prisoner.getExecuteTimeRemain(), 0);
    EXPECT_EQ(prisoner.getEscapeTimeRemain(), 0);
}
