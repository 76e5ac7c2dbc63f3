// Every skill, curse, scroll, flag and pickup, played on the board. Unless a case says otherwise the player has 1000
// morale and 6 mana, an enemy has 100 power, and every chance is certain.

#include "CampaignGame.h"

#include <gmock/gmock.h>

namespace {

using namespace arena;
using Rune = CampaignSkillId;
using enum EnemySkillId;

/// Morale, mana, and the power of two enemies.
using State = std::array<int64_t, 4>;

// The other fields keep their defaults, so a case differs from a plain enemy in its skills alone.
Enemy with(std::vector<Skill<EnemySkillId>> skills) {
    return {.skills = std::move(skills)};
}

// The runes belong to the player. The skills' first number is mostly a share in thousandths:
// weakness of 500 halves a strike of 100 to 50.
struct Fight {
    const char* name;
    std::vector<Skill<Rune>> runes;
    Enemy first;
    Enemy second;
    State expected;
};

/// Reveals both enemies, and touches the first.
void check(std::initializer_list<Fight> fights) {
    // One game serves the whole table, with a new Bout for each row, so morale, mana and powers
    // start afresh while the complaints add up to the check at the end.
    Game game = Game::inCity();
    for (const Fight& fight : fights) {
        const Bout bout(game, {.runes = fight.runes}, {fight.first, fight.second});
        // Two reveals, then one fight. A plain row gives 1000 - 100 = 900 morale, and the strike
        // back takes the first enemy from 100 to 0.
        bout.touch({0, 1, 0});
        EXPECT_EQ((State{bout->getMorale(), bout->getMana(), bout.power(0), bout.power(1)}), fight.expected)
            << fight.name;
    }
    EXPECT_THAT(game.complaints(), testing::IsEmpty());
}

// The enemy's blow is taken off before the player's: at 1030 power it leaves 1000 - 1030 = -30 and
// the enemy unhurt. A double strike costs 200, and a second striker adds its own 50 to the 100.
// The last row ends at -1000, so further strikes on a beaten player do not bring the morale back
// up to 0.
TEST(Rules, TheEnemyStrikesFirst) {
    check({
        {"plain", {}, {}, {}, {900, 6, 0, 100}},
        {"a beaten player does not strike", {}, {.power = 1030}, {}, {-30, 6, 1030, 100}},
        {"mana burn and double strike", {}, with({{ManaBurn}, {DoubleStrike}}), {}, {800, 0, 0, 100}},
        {"a chance of 0", {}, with({{DoubleStrike, 0, 0}}), {}, {900, 6, 0, 100}},
        {"deadly strike", {}, with({{CurseDeadlyStrike, 1000}}), {}, {0, 6, 100, 100}},
        {"second striker", {}, with({{CurseSecondStriker}}), {.power = 50}, {850, 6, 0, 50}},
        {"a deadly strike does not revive",
         {},
         with({{CurseDeadlyStrike, 1000}, {CurseSecondStriker}, {DoubleStrike}}),
         with({{DoubleStrike}}),
         {-1000, 6, 100, 100}},
    });
}

// The player strikes with the touched enemy's power. Deviation moves that blow to the other enemy,
// but the touched one's toughness of 400 still cuts it from 100 to 60, which leaves the other 40.
// An extra strike of 500 deals 50 to the other enemy, unless the first blow was resisted.
TEST(Rules, ThePlayerStrikesBack) {
    check({
        {"armour", {}, {.armor = true}, {}, {900, 6, 100, 100}},
        {"deviation", {}, with({{Deviate}}), {}, {900, 6, 100, 0}},
        {"deviation onto a sphere", {}, with({{Deviate}}), with({{DimensionSphere}}), {900, 6, 100, 100}},
        {"the touched enemy's toughness counts", {}, with({{Deviate}, {Tough, 400}}), {}, {900, 6, 100, 40}},
        {"weakness", {}, with({{CurseWeakness, 500}}), {}, {900, 6, 50, 100}},
        {"extra strike", {{Rune::ExtraStrike, 500}}, {}, {}, {900, 6, 0, 50}},
        {"no extra strike after a resist",
         {{Rune::ExtraStrike, 500}},
         with({{CurseResist, 100}}),
         {},
         {900, 6, 100, 100}},
    });
}

// In the row with a first strike of 1000, both enemies die as they are revealed. The first rises
// once, and the touch then kills it for good at the usual cost of 100. Revenge of 200 lifts the
// survivor from 100 to 120, and the gains make 900 + 40 morale and 6 + 2 mana.
TEST(Rules, DeathSetsThingsOff) {
    check({
        {"resurrection", {}, with({{Resurrect}}), {}, {900, 6, 100, 100}},
        {"resurrection stopped", {{Rune::StopResurrection}}, with({{Resurrect}}), {}, {900, 6, 0, 100}},
        {"only one resurrection", {{Rune::FirstStrike, 1000}}, with({{Resurrect}}), {}, {900, 6, 0, 0}},
        {"revenge", {}, {}, with({{Avenge, 200}}), {900, 6, 0, 120}},
        {"gains", {{Rune::ManaOnKill, 2}, {Rune::MoraleOnKill, 40}}, {}, {}, {940, 8, 0, 100}},
    });
}

// The player's first strike comes before the ambush, so an enemy killed by it does nothing, while
// one that rises again ambushes for 100 and strikes for another 100 when touched. With a strike on
// reveal of 250, the second reveal cuts the first enemy to 75, hence 925. Two power curses of 250
// still give 125, not 150.
TEST(Rules, AnEnemyIsMetAsItIsRevealed) {
    check({
        {"ambush", {}, with({{Ambush}}), {}, {800, 6, 0, 100}},
        {"first strike", {{Rune::FirstStrike, 500}}, {}, {}, {950, 6, 0, 50}},
        {"the dead lay no ambush", {{Rune::FirstStrike, 1000}}, with({{Ambush}, {ManaBurn}}), {}, {1000, 6, 0, 0}},
        {"the risen do", {{Rune::FirstStrike, 1000}}, with({{Resurrect}, {Ambush}}), {}, {800, 6, 0, 0}},
        {"polymorph takes the skills", {{Rune::PolymorphOnReveal, 500}}, with({{Ambush}}), {}, {950, 6, 0, 50}},
        {"strike on reveal", {{Rune::StrikeOnReveal, 250}}, {}, {}, {925, 6, 0, 100}},
        {"planted flag", {}, with({{PlantFlag}}), {}, {870, 6, 0, 130}},
        {"a second power curse adds nothing",
         {},
         with({{CursePower, 250}}),
         with({{CursePower, 250}}),
         {875, 6, 0, 125}},
    });
}

// Three touches make two turns, since the fight does not count as one. Growth of 100 therefore
// runs twice, 100 to 110 to 121, and the blow leaves 879. Drain takes a tenth of what is left,
// 1000 to 900 to 810, before the blow of 100. The ranged row has one shot and one blow.
TEST(Rules, OnlyARevealStartsATurn) {
    check({
        {"ranged attack", {}, with({{RangedAttack, 2}}), with({{RangedAttack, 2}}), {800, 6, 0, 100}},
        {"growth", {}, with({{Grow, 100, 1}}), {}, {879, 6, 0, 100}},
        {"drain", {}, with({{CurseDrain, 100}}), {}, {710, 6, 0, 100}},
        {"the start of a run", {{Rune::MoraleMax, 200}, {Rune::ManaPerFloor, 2}}, {}, {}, {1100, 8, 0, 100}},
    });
}

// Both enemies are brought to exactly 30 power before the fight. Toughness still applies there, so
// half of the blow of 30 leaves 15; weakness no longer does, so the full blow kills.
TEST(Rules, ToughnessReachesTheThresholdAndWeaknessStopsAboveIt) {
    Game game = Game::inCity();
    const Bout bout(game, {}, {with({{Tough, 500}}), with({{CurseWeakness, 500}})});
    bout.touch({0, 1});
    for (const int place : {0, 1}) bout.enemy(place)->changePower(-70, false, false);
    bout.touch({0, 1});
    EXPECT_EQ(bout.power(0), 15);
    EXPECT_EQ(bout.power(1), 0);
}

// The runes stand last, with a default, so that the rows without them can leave them out.
struct Spell {
    const char* name;
    arena::Scroll scroll;
    Enemy first;
    Enemy second;
    State expected;
    std::vector<Skill<Rune>> runes{};
};

/// Uses the scroll, on the first enemy if it wants a target.
void check(std::initializer_list<Spell> spells, Bout::Boss boss = Bout::Boss::OutOfTheWay) {
    Game game = Game::inCity();
    for (const Spell& spell : spells) {
        // The first enemy is placed last, so that Boss::LastEnemy falls on it. Hence power(2) is
        // read before power(1) below.
        const Bout bout(game, {.runes = spell.runes}, {spell.scroll, spell.second, spell.first}, boss);
        bout.touch({0, 1, 2, 0});
        // An aimed scroll is still selected after its touch and waits for a target; the others
        // have already taken effect.
        if (bout.floor().getSelectedScrollDataLevelSlot()) bout.touch(2);
        EXPECT_EQ((State{bout->getMorale(), bout->getMana(), bout.power(2), bout.power(1)}), spell.expected)
            << spell.name;
    }
    EXPECT_THAT(game.complaints(), testing::IsEmpty());
}

// A scroll costs 2 of the 6 mana here, even when its targets resist or a counter wastes it; under
// silence it is not cast and costs nothing. Two counters take 100 each before the scroll of 50 is
// added: 1000 - 200 + 50 = 850. The enemy with Resurrect stays dead after a blaze.
TEST(Rules, SpellsHitAllEnemies) {
    using enum ScrollId;
    check({
        {"a fire ball ignores armour", {FireBall, 400}, {.armor = true}, {}, {1000, 4, 60, 60}},
        {"a blaze does not", {Blaze}, {.armor = true}, with({{Resurrect}}), {1000, 4, 100, 0}},
        {"resistance", {Blaze}, with({{SpellImmunity}}), with({{DimensionSphere}}), {1000, 4, 100, 100}},
        {"counter", {Morale, 50}, with({{CounterSpell}}), with({{CounterSpell}}), {850, 4, 100, 100}},
        {"a fatal counter wastes it", {Blaze}, {.power = 1000, .skills = {{CounterSpell}}}, {}, {0, 4, 1000, 100}},
        {"silence", {Blaze}, with({{CurseSilence}}), {}, {1000, 6, 100, 100}},
        {"free", {Blaze}, {}, {}, {1000, 6, 0, 0}, {{Rune::FreeScroll}}},
    });
}

TEST(Rules, AimedSpellsHitOne) {
    using enum ScrollId;
    check({
        {"banish ignores armour", {Banish}, {.armor = true}, {}, {1000, 4, 0, 100}},
        {"polymorph", {Polymorph, 700}, {}, {}, {1000, 4, 30, 100}},
        {"polymorph resisted", {Polymorph, 700}, with({{SpellImmunity}}), {}, {1000, 4, 100, 100}},
        {"a strike follows on another", {Polymorph, 700}, {}, {}, {1000, 4, 30, 50}, {{Rune::StrikeAfterScroll, 500}}},
    });
}

// Against the boss, banish takes its second number, 250, and leaves 75 instead of killing. Armour
// stops even that, though the mana is spent, while a refused polymorph leaves the mana at 6. On
// reveal, polymorph halves the ordinary enemy and passes the boss by.
TEST(Rules, TheBossIsHardToEnchant) {
    using enum ScrollId;
    check({{"banish", {Banish, 1000, 250}, {}, {}, {1000, 4, 75, 100}},
           {"banish on armour", {Banish}, {.armor = true}, {}, {1000, 4, 100, 100}},
           {"polymorph", {Polymorph}, {}, {}, {1000, 6, 100, 100}},
           {"polymorph on reveal", {Morale}, {}, {}, {1000, 4, 100, 50}, {{Rune::PolymorphOnReveal, 500}}}},
          Bout::Boss::LastEnemy);
}

TEST(Rules, ShacklesFreeTheNeighboursForGood) {
    Game game = Game::inCity();
    const Bout bout(game, {}, {arena::Scroll{ScrollId::IceShackle, 1}, Enemy{}, Enemy{}, with({{SpellImmunity}})});
    // The second touch tries the scroll while no enemy is revealed. It must stay on the board,
    // since the steps below use it again.
    bout.touch({0, 0});
    EXPECT_TRUE(game.shows("target_not_exist"));

    bout.touch({1, 3, 6});
    // A revealed enemy keeps the slots beside it closed, so this touch did nothing.
    EXPECT_FALSE(bout.slot(6).getIsRevealed());
    bout.touch({0, 6, 7, 9});
    game.advance(1s);
    EXPECT_TRUE(bout.slot(7).getIsRevealed());
    EXPECT_FALSE(bout.slot(9).getIsRevealed());
    // A shackle on the immune enemy as well would make two.
    EXPECT_EQ(game.findAll("tag_ice_shackle.png").size(), 1u);
}

TEST(Rules, ATouchBesideTheEnemiesCancelsAnAimedScroll) {
    Game game = Game::inCity();
    const Bout bout(game, {}, {arena::Scroll{ScrollId::Banish}, Enemy{}});
    bout.touch({0, 1, 0});
    EXPECT_TRUE(game.shows("tag_aim.png"));
    // This touch goes into cancelling: it neither reveals slot 5 nor spends mana.
    bout.touch(5);
    EXPECT_FALSE(game.shows("tag_aim.png"));
    EXPECT_FALSE(bout.slot(5).getIsRevealed());
    EXPECT_EQ(bout->getMana(), 6);
}

TEST(Rules, TheLastFlagOfAKindTakesItsGiftAlong) {
    Game game = Game::inCity();
    // Two flags of a kind do not add up: the enemy stands at 130, not 160.
    const Bout bout(game, {.mana = 5, .runes = {{Rune::FreeDispel}}},
                    {Enemy{}, FlagType::Attack, FlagType::Attack, FlagType::Armor, FlagType::Armor});
    bout.touch({0, 1, 2, 3, 4});
    EXPECT_EQ(bout.power(0), 130);
    EXPECT_TRUE(game.shows("tag_armor.png"));

    bout.touch(1);
    EXPECT_EQ(bout->getMana(), 5) << "the first is free";
    EXPECT_EQ(bout.power(0), 130);
    // Dispelling costs 2 once the free one is used: 5 falls to 3 and then to 1, so the last armour
    // flag stays until one more mana makes up the price.
    bout.touch({2, 3, 4});
    EXPECT_EQ(bout.power(0), 100);
    EXPECT_TRUE(game.shows("not_enough_mana"));
    EXPECT_TRUE(bout.enemy(0)->hasArmor());

    bout->changeMana(1);
    bout.touch(4);
    EXPECT_FALSE(game.shows("tag_armor.png"));
}

// Both steps take a share of the power as it stands: 100 grows by a fifth to 120, and a fifth of
// 120 is 24, which leaves 96.
TEST(Rules, LiftingThePowerCurseIsNoExactUndo) {
    Game game = Game::inCity();
    const Bout bout(game, {}, {with({{CursePower, 200}})});
    bout.touch(0);
    bout.touchCast();
    EXPECT_EQ(bout.power(0), 96);
}

TEST(Rules, PickupsAreTakenForNothing) {
    Game game = Game::inCity();
    const Bout bout(game, {.runes = {{Rune::CrystalWeakens, 100}, {Rune::RicherMorale, 500}}},
                    {Enemy{.power = 500}, Enemy{}, DropType::Morale, DropType::Mana, DropType::MagicCrystal,
                     arena::Scroll{ScrollId::Morale, 10}});
    // The fight costs 500, and the morale pickup, made half as large again by its rune, gives 225:
    // 500 + 225 = 725. The crystal is touched before a scroll is revealed and so refuses to be
    // used.
    bout.touch({0, 0, 1, 2, 2, 3, 3, 4, 4});
    EXPECT_EQ(bout->getMorale(), 725);
    EXPECT_TRUE(game.shows("crystal_use_condition"));

    bout.touch({5, 4, 5});
    EXPECT_EQ(bout.power(1), 90);
    // The used crystal has taken one off the scroll's cost of 2, and its rune has cut the enemy
    // from 100 to 90.
    EXPECT_EQ(bout->getMana(), 6 + kManaPickup - 1);
}

// Killing the carrier costs 100 and sets the plague off; the next reveal takes a tenth of the 900
// left, giving 810. The later reveals take nothing more.
TEST(Rules, PlagueTakesItsTollUntilItWearsOff) {
    Game game = Game::inCity();
    const Bout bout(game, {}, {Enemy{}, with({{Plague, 100, 2}})});
    bout.touch({1, 1, 6});
    EXPECT_EQ(bout->getMorale(), 810);
    bout.touch({5, 7});
    EXPECT_EQ(bout->getMorale(), 810);
}

TEST(Rules, ASphereGoesWhenItIsInTheWayOrSurrounded) {
    Game game = Game::inCity();
    const Enemy sphere = with({{DimensionSphere}, {Resurrect}});
    const Bout wall(game, {}, {sphere, sphere, sphere, sphere, sphere, sphere});
    wall.touch({0, 0, 1, 2, 3, 4});
    EXPECT_EQ(wall.power(0), 100);
    wall.touch(5);
    // The spheres also carry Resurrect, and yet none comes back once they go.
    EXPECT_THAT(wall.floor().getRevealedEnemySlotArray(), testing::IsEmpty());

    const Bout island(game, {}, {sphere});
    island.touch(6);
    for (const int column : {1, 0}) touch(game, *island.floor().getSlot(0, column));
    island.touch(0);
    EXPECT_EQ(island->getExpGain(), kExp);
}

TEST(Rules, EachFloorBeginsAfresh) {
    Game game = Game::inCity();
    const Floor floor{.enemies = {with({{Conspicuous}, {Meek}, {Ambush}, {RangedAttack, 1}})}};
    // Built by decodeRun because the test needs two floors in one run.
    const auto run = decodeRun(
        {.runes = {{Rune::ManaPerFloor, 2}, {Rune::MoralePerFloor, 30}, {Rune::ShowCrown}, {Rune::FirstStrike, 1000}}},
        {floor, {.enemies = {Enemy{}}}});
    run->changeMorale(-500);
    enter(game, run);
    EXPECT_EQ(run->getScore(), 50) << "the conspicuous enemy was met on arrival";

    touch(game, *run->getCurrentFloorCombatData()->getUpstairLevelSlot());
    EXPECT_TRUE(game.shows("2/2"));
    EXPECT_TRUE(game.shows("tag_crown.png"));
    // Both floors have paid: 1000 - 500 + 2 * 30 = 560 morale, and 6 + 2 * 2 = 10 mana. The first
    // floor's enemy fell to the first strike before its ambush or shot could cost anything.
    EXPECT_EQ(run->getMorale(), 560);
    EXPECT_EQ(run->getMana(), 10);
}

} // namespace
