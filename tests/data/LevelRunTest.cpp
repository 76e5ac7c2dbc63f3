/*
 * Checks a campaign run from its decoded record down to floors, slots, drops and single enemies.
 * Helpers build the nested records, start a run in a shared level of the tables and gather its
 * drops, so a test can compare counts and amounts without knowing where things landed. The floor
 * tests skip the run and lay out slots by hand, drawing both layout and result as rows of
 * characters. The tables must be loaded before a record is decoded, which the base fixture does.
 */
#include "RecordSamples.h"
#include "data/campaign/LevelCombatData.h"
#include "data/player/RewardKey.h"
#include "engine/core/Random.h"

namespace {

using namespace samples;
using testing::ElementsAre;
using Skill = std::array<int, 3>; // id, param, chance

constexpr int kScrollCost = 2;
constexpr int kFoodLevel = 201; // hides food in pieces of 300, and gear craft 20 singly

// A list is written as its length followed by its entries, each in the order id, param, chance.
Wire skillList(const std::vector<Skill>& skills) {
    Wire wire = Wire().i32(std::ssize(skills));
    for (const auto& [id, param, chance] : skills) wire.i32({id, param, chance});
    return wire;
}

// The power is 64 bits wide and follows the skills; the armour flag comes right after it.
Wire enemyRecord(const std::vector<Skill>& skills = {}, int64_t power = 100, int armor = 0) {
    return Wire().i32(1).add(skillList(skills)).i64(power).i32({armor, 1}).i64(10);
}

/// `each` of both flags and the three pickups, and one scroll.
Wire floorRecord(int enemies, int each = 1) {
    // The last number is the count of enemy records that follow and must match the loop below.
    Wire wire = Wire().i32({each, each, each, each, each, 1, 1, 500, 0, enemies});
    for (int i = 0; i < enemies; ++i) wire.add(enemyRecord());
    return wire;
}

Wire runRecord(const std::vector<Wire>& floors, const std::vector<Wire>& rewards = {},
               const std::vector<Skill>& skills = {}) {
    // The run's own skills close the header. The reward list is written before the floors, though
    // the parameters here are in the opposite order.
    Wire wire = Wire().i32({500, 1, 100, 200, 3, kScrollCost, 300}).i64(1000).i64(5000).i32(4).add(skillList(skills));
    for (const std::vector<Wire>& list : {rewards, floors}) {
        wire.i32(std::ssize(list));
        for (const Wire& entry : list) wire.add(entry);
    }
    return wire;
}

LevelCombatData* startRun(const Wire& record, CombatMode mode = CombatMode::Campaign) {
    // This reference ends with the function, so the raw pointer handed back relies on the run
    // being held by reset. Use it only until the next startRun.
    const auto run = makeRef<LevelCombatData>(CampaignCache::getInstance()->getLevel(kFoodLevel), mode);
    decodeAll(run, &LevelCombatData::decode, record);
    LevelCombatData::reset(run);
    return run;
}

// Walks all floors, not just the current one, and returns the drops in the order of floors and
// slots.
std::vector<LevelSlotDrop*> dropsOf(const LevelCombatData* run, DropType type) {
    std::vector<LevelSlotDrop*> drops;
    for (const FloorCombatData* floor : run->getFloorCombatDataArray())
        for (const LevelSlot* slot : floor->getSlotArray())
            if (slot->hasDrop(type)) drops.push_back(slot->getLevelSlotDrop());
    return drops;
}

std::vector<int64_t> hiddenAmounts(const LevelCombatData* run) {
    std::vector<int64_t> amounts;
    for (const LevelSlotDrop* drop : dropsOf(run, DropType::HiddenReward))
        amounts.push_back(drop->getReward()->getDisplayAmount());
    // Rewards land in random slots, so the amounts are sorted to make them comparable with a fixed
    // list.
    std::ranges::sort(amounts);
    return amounts;
}

class LevelRun : public testing::Test {
protected:
    void SetUp() override { loadTablesWithTexts(); }
};

TEST_F(LevelRun, EveryFloorStartsWhereTheLastEndedAndHidesItsStairUnderAnEnemy) {
    // One enemy is the tightest case: it has to stand on the stair, and the other drops must find
    // room without it.
    const Wire record =
        runRecord({floorRecord(1), floorRecord(6), floorRecord(13)}, {resourceReward(Status::Food, 1000)});
    for (int seed = 1; seed <= 25; ++seed) {
        SCOPED_TRACE(seed);
        // Placement is random. A pinned seed makes a failure repeatable, and the trace above names
        // the seed that caused it.
        pinRandomSeed(seed);
        LevelCombatData* run = startRun(record);
        const LevelSlot* previousStair = nullptr;
        for (const FloorCombatData* floor : run->getFloorCombatDataArray()) {
            const LevelSlot* arrival = floor->getDownstairLevelSlot();
            const LevelSlot* stair = floor->getUpstairLevelSlot();
            EXPECT_EQ(arrival->getCampaignEnemyData(), nullptr);
            // The first floor has no predecessor. On later floors the arrival must have the same
            // row and column as the stair that led there.
            EXPECT_TRUE(!previousStair
                        || arrival == floor->getSlot(previousStair->getRow(), previousStair->getColumn()));
            // An ASSERT, because the boss check below reads through this pointer.
            ASSERT_NE(stair->getCampaignEnemyData(), nullptr);
            EXPECT_EQ(floor->getEnemySlotArray().size(), floor->getCampaignEnemyDataArray().size());
            // The stair of the last floor is the top one, and the enemy on it is the boss; on
            // lower floors it is an ordinary enemy.
            EXPECT_EQ(stair->getCampaignEnemyData()->isBoss(), stair->hasDrop(DropType::TopStair));
            previousStair = stair;
            run->nextFloor();
        }
        // nextFloor was called three times for three floors, so the call on the last floor must
        // leave the index where it is.
        EXPECT_EQ(run->getCurrentFloorIndex(), 2);

        using enum DropType;
        std::vector<size_t> counts;
        for (const DropType type : {DownStair, UpStair, TopStair, Flag, MagicCrystal, Morale, Mana, Scroll})
            counts.push_back(dropsOf(run, type).size());
        // In the order of the list above: each of the three floors has an arrival, two lead
        // further up and one ends the run. Two flags per floor make 6.
        EXPECT_THAT(counts, ElementsAre(3, 2, 1, 6, 3, 3, 3, 3));
        // 1000 food gives three pieces of 300, and the remaining 100 is not hidden.
        EXPECT_THAT(hiddenAmounts(run), ElementsAre(300, 300, 300));
    }
}

TEST_F(LevelRun, RewardsAreCutOnlyInTheCampaignAndOnlyWhereTheLevelSaysSo) {
    const Wire gear = Wire().i32({4, 11, 1, -1});
    const Wire unknownItem = Wire().i32({2, 987654, 5});
    const Wire record =
        runRecord({floorRecord(1)}, {resourceReward(Status::Food, 299), resourceReward(Status::Ore, 1000),
                                     Wire().i32({3, 20, 2}), gear, unknownItem});
    // The 299 food is less than one piece and vanishes, the two crafts of id 20 are hidden one by
    // one, and the ore stays whole because the level sets no piece for it. The gear and the
    // unknown item are not hidden at all.
    EXPECT_THAT(hiddenAmounts(startRun(record)), ElementsAre(1, 1, 1000));
    // Outside the campaign nothing is cut, so the food and the pair of crafts stay whole.
    EXPECT_THAT(hiddenAmounts(startRun(record, CombatMode::Lair)), ElementsAre(2, 299, 1000));
}

TEST_F(LevelRun, ThePlayAddsUpToWhatIsReported) {
    LevelCombatData* run = startRun(runRecord({floorRecord(10)}, {}, {{10, 200, 100}}));
    const auto morale = [&] { return std::array{run->getMorale(), run->getMoraleMax(), run->getMoraleCopy()}; };
    EXPECT_THAT(morale(), ElementsAre(1200, 1200, 4800));
    // Morale and its copy move in opposite directions and add up to 6000 throughout. From 1100 the
    // gain of 500 stops at the maximum of 1200, so the copy goes down by the 100 applied, from
    // 4900 to 4800.
    run->changeMorale(-100);
    run->changeMorale(500);
    EXPECT_THAT(morale(), ElementsAre(1200, 1200, 4800));
    // There is a cap above but no floor below: morale goes to -300 and the copy takes the full
    // 1500.
    run->changeMorale(-1500);
    EXPECT_THAT(morale(), ElementsAre(-300, 1200, 6300));

    std::vector<int> ranks; // the thresholds are 10, 60 and 90
    for (const auto& enemy : run->getCurrentFloorCombatData()->getCampaignEnemyDataArray()) {
        // The rank is read before the kill, so entry n shows the rank after n kills. Each kill
        // adds 10 to the score: six give 60 and rank 2, nine give 90 and rank 3.
        ranks.push_back(run->getRank());
        run->increaseEnemyKill(enemy);
    }
    EXPECT_THAT(ranks, ElementsAre(1, 1, 1, 1, 1, 1, 2, 2, 2, 3));
    EXPECT_EQ(run->getScore(), 100);
    EXPECT_EQ(run->getExpGain(), 100);

    // The two item rewards share a key and merge into 6 at the first one's place, while the
    // resource with the same number stays apart. Gears are not merged, even when equal.
    for (const RewardType type : {RewardType::Item, RewardType::Resource, RewardType::Item})
        run->addReward(RewardKey{type, 500}.createReward(3));
    run->addReward(makeRef<RewardGear>(11));
    run->addReward(makeRef<RewardGear>(11));
    std::vector<int64_t> amounts;
    for (const Reward* reward : run->getRewardObtainArray()) amounts.push_back(reward->getDisplayAmount());
    EXPECT_THAT(amounts, ElementsAre(6, 3, 1, 1));
}

TEST_F(LevelRun, WhatDoesNotFitAFloorIsLeftOut) {
    // Counts this large would never end if placement ran through them one by one, so it has to
    // stop once the floor is full.
    const LevelCombatData* crowded =
        startRun(runRecord({floorRecord(40, INT32_MAX)}, {resourceReward(Status::Food, INT64_MAX)}));
    // The arrival is the one slot without an enemy. The stair takes one of the 29 others, and the
    // flags fill the remaining 28.
    EXPECT_EQ(crowded->getEnemyCount(), 29);
    EXPECT_EQ(dropsOf(crowded, DropType::Flag).size(), 28u);
    EXPECT_TRUE(crowded->getCurrentFloorCombatData()->getUpstairLevelSlot()->getCampaignEnemyData()->isBoss());

    // Both stairs are placed even when there is no enemy to hide the upper one.
    const LevelCombatData* deserted = startRun(runRecord({floorRecord(0)}));
    EXPECT_EQ(dropsOf(deserted, DropType::TopStair).size(), 1u);
    EXPECT_EQ(dropsOf(deserted, DropType::DownStair).size(), 1u);
    EXPECT_EQ(deserted->getScore(), 0);

    EXPECT_EQ(startRun(runRecord({}))->getCurrentFloorCombatData(), nullptr);
    // There are no expectations inside: the decoder passes by getting through shortened records.
    // It must also do without a level, and skill 99 is unknown.
    forEveryCut(
        runRecord({floorRecord(1), floorRecord(1)}, {resourceReward(Status::Food, 600)}, {{99, 1, 1}}),
        [](YkSocketBuffer* buffer) { makeRef<LevelCombatData>(nullptr, CombatMode::Campaign)->decode(buffer); });
}

TEST_F(LevelRun, FreeUsesAndCrystalsLowerWhatDropsCost) {
    const LevelCombatData* run = startRun(runRecord({floorRecord(1)}, {}, {{5, 1, 100}, {4, 0, 100}}));
    FloorCombatData* floor = run->getCurrentFloorCombatData();
    // These pointers refer to the drops themselves, so the lambda below sees each price change
    // without another search.
    const ScrollData* scroll = dropsOf(run, DropType::Scroll)[0]->getScrollData();
    const FlagData* flag = dropsOf(run, DropType::Flag)[0]->getFlagData();
    const auto costs = [&] { return std::pair(scroll->getCost(), flag->getCost()); };
    EXPECT_TRUE(floor->isShowCrown());
    // The scroll is covered by one free use, while the flag already has its full price.
    EXPECT_EQ(costs(), std::pair(0, kScrollCost));

    // With the free use gone, the scroll goes back to its normal price.
    floor->decreaseFreeScrollTimes();
    EXPECT_FALSE(floor->canUseCrystal());
    floor->reduceManaCost();
    EXPECT_EQ(costs(), std::pair(kScrollCost, kScrollCost)) << "both are still covered";

    for (LevelSlot* slot : floor->getSlotArray()) slot->setIsRevealed(true);
    EXPECT_TRUE(floor->canUseCrystal());
    // Each crystal takes 1 off every revealed price, and the price stops at 0.
    for (const int cost : {1, 0, 0}) {
        floor->reduceManaCost();
        EXPECT_EQ(costs(), std::pair(cost, cost));
    }
}

class Floor : public LevelRun {
protected:
    /// Lays the top rows out: "#" covered, "." clear, "E" a revealed enemy, "m" one that does not block.
    void layOut(const std::vector<std::string>& rows) {
        // Slots beyond the given rows and columns keep their initial state, which is covered and
        // empty. Tests use this to write short layouts.
        for (int row = 0; row < std::ssize(rows); ++row) {
            for (int column = 0; column < std::ssize(rows[row]); ++column) {
                const char mark = rows[row][column];
                LevelSlot* slot = floor->getSlot(row, column);
                slot->setIsRevealed(mark != '#');
                if (mark == 'E') slot->setCampaignEnemyData(decoded<CampaignEnemyData>(enemyRecord()));
                // Skill 18 is what makes this enemy leave its neighbours alone.
                if (mark == 'm') slot->setCampaignEnemyData(decoded<CampaignEnemyData>(enemyRecord({{18, 0, 100}})));
            }
        }
    }

    /// The top three rows, with "x" where the test holds.
    std::vector<std::string> marked(auto&& holds) const {
        // The result has three full rows whatever the layout, so expected strings need all six
        // columns, blanks included.
        std::vector<std::string> rows(3, std::string(FloorCombatData::kColumnCount, ' '));
        for (const LevelSlot* slot : floor->getSlotArray())
            if (slot->getRow() < 3 && holds(slot->getRow(), slot->getColumn()))
                rows[slot->getRow()][slot->getColumn()] = 'x';
        return rows;
    }

    std::vector<std::string> touchable() const {
        return marked([this](int row, int column) { return !floor->isSlotBlocked(row, column); });
    }

    const Ref<FloorCombatData> floor = makeRef<FloorCombatData>();
};

TEST_F(Floor, AnEnemyGuardsItsCoveredNeighboursUnlessShackledOrMeek) {
    layOut({".E##.m", "######", "#####E"});
    // A slot needs a revealed, enemy-free neighbour beside, above or below it. This holds for
    // enemies too: the one at (2,5) is walled in by covered slots. Guarding also reaches
    // diagonally, so that enemy keeps (1,4) shut although (0,4) above it is clear.
    EXPECT_THAT(touchable(), ElementsAre(" x x x", "      ", "      "));
    floor->getSlot(0, 1)->getCampaignEnemyData()->changeShackleTurns(1);
    floor->getSlot(2, 5)->setCampaignEnemyData(nullptr);
    // An arrival can be touched although it is covered and has no clear neighbour, or a floor
    // could not be begun.
    floor->getSlot(2, 2)->setLevelSlotDrop(makeRef<LevelSlotDrop>(DropType::DownStair));
    // The shackled enemy no longer guards, so (1,0) opens below the clear corner. It still
    // occupies its slot, which is why (0,2) and (1,1) beside it stay shut. The meek enemy at (0,5)
    // does not hold back (1,4) or (1,5).
    EXPECT_THAT(touchable(), ElementsAre(" x x x", "x   xx", "  x x "));
}

TEST_F(Floor, OnlyRevealedEnemiesGainAndLoseTemporaryArmour) {
    layOut({"EE#", "#"});
    // Three cases side by side: a revealed enemy without armour, a revealed one with its own and a
    // covered one. Only the first gains any, since existing armour is not doubled.
    floor->getSlot(0, 1)->setCampaignEnemyData(decoded<CampaignEnemyData>(enemyRecord({}, 100, 1)));
    floor->getSlot(1, 0)->setCampaignEnemyData(decoded<CampaignEnemyData>(enemyRecord()));
    const auto armoured = [this] {
        return marked([this](int row, int column) {
            const CampaignEnemyData* enemy = floor->getSlot(row, column)->getCampaignEnemyData();
            return enemy && enemy->hasTemporaryArmor();
        });
    };
    floor->gainTemporaryArmor();
    EXPECT_THAT(armoured(), ElementsAre("x     ", "      ", "      "));
    floor->loseTemporaryArmor();
    EXPECT_THAT(armoured(), ElementsAre("      ", "      ", "      "));
}

TEST_F(Floor, PoisonStacksOnCoveredNeighboursAndWearsOff) {
    layOut({"#."});
    const auto plague = decoded<CampaignEnemySkillData>(Wire().i32({17, 100, 1}));
    const auto poisoned = [this] {
        return marked([this](int row, int column) { return floor->getSlot(row, column)->isPoisoned(); });
    };
    // The sources are two columns apart, so (1,1) borders both and is poisoned twice. The revealed
    // slot (0,1) lies between them and takes no poison, nor do the sources.
    floor->poisonSurrounding(0, 0, plague);
    floor->poisonSurrounding(0, 2, plague);
    // Uncovering a slot ends its poison; (1,3) was reached from (0,2).
    floor->getSlot(1, 3)->setIsRevealed(true);
    EXPECT_THAT(poisoned(), ElementsAre("   x  ", "xxx   ", "      "));
    // Each turn takes one layer away, which leaves only the slot that was hit twice.
    floor->newTurn();
    EXPECT_THAT(poisoned(), ElementsAre("      ", " x    ", "      "));
}

TEST_F(Floor, FlagsAndCursesActOnlyWhileTheyLieInTheOpen) {
    layOut({"E#."});
    const auto silence = makeRef<CampaignEnemySkillData>(EnemySkillId::CurseSilence);
    floor->getSlot(0, 0)->setLevelSlotDrop(makeRef<LevelSlotDrop>(DropType::Flag, makeRef<FlagData>(FlagType::Armor)));
    // A free slot is revealed and has neither enemy nor drop. Just (0,2) qualifies, so the random
    // choice has a certain result.
    EXPECT_EQ(floor->getRandomFreeSlot(), floor->getSlot(0, 2));
    for (const int column : {1, 2})
        floor->getSlot(0, column)->setLevelSlotDrop(
            makeRef<LevelSlotDrop>(DropType::Curse, makeRef<CurseData>(silence)));
    EXPECT_EQ(floor->getRandomFreeSlot(), nullptr);
    // The curse at (0,1) is still covered and does not count.
    EXPECT_EQ(floor->getCurseDataCount(EnemySkillId::CurseSilence), 1);
    EXPECT_EQ(floor->getCampaignEnemySkillDataFromCurseData(EnemySkillId::CursePower), nullptr);
    // The enemy passed in is excluded from the choice, and there is no other.
    EXPECT_EQ(floor->getRandomRevealedEnemySlot(floor->getSlot(0, 0)->getCampaignEnemyData()), nullptr);

    EXPECT_FALSE(floor->hasFlag(FlagType::Armor));
    // The flag was in a revealed slot all along; it takes effect once nobody stands on it.
    floor->getSlot(0, 0)->setCampaignEnemyData(nullptr);
    EXPECT_TRUE(floor->hasFlag(FlagType::Armor));
    EXPECT_FALSE(floor->hasFlag(FlagType::Attack));
}

class Enemy : public LevelRun {};

TEST_F(Enemy, ABonusDoesNotStackAndItsLossNeverKills) {
    const auto enemy = decoded<CampaignEnemyData>(enemyRecord());
    // The second argument marks a bonus, kept apart from the enemy's own power. The return value
    // is the change that took place, so a second bonus on top of the first gives 0.
    EXPECT_EQ(enemy->changePower(50, true, false), 50);
    EXPECT_EQ(enemy->changePower(300, true, false), 0);
    enemy->changePower(-120, false, false);
    EXPECT_EQ(enemy->getPower(), 30);
    // A bonus of 0 takes back the 50. From 30 that would leave -20, so the power is held at 1.
    enemy->changePower(0, true, false);
    EXPECT_EQ(enemy->getPower(), 1);

    constexpr int64_t kHuge = 6'000'000'000;
    const auto giant = decoded<CampaignEnemyData>(enemyRecord({}, kHuge));
    giant->changePower(kHuge, true, false);
    // Own power and bonus together reach 12 billion, which needs 64 bits.
    EXPECT_EQ(giant->getPower(), 2 * kHuge);
}

TEST_F(Enemy, SomeSkillsResistALossOfPower) {
    // Skill 5 withstands a loss that is not from a spell, and skill 12 one that is. The unknown
    // skill 99 protects from nothing.
    for (const auto& [skill, isFromSpell, applied] :
         {std::tuple{5, false, 0}, {12, true, 0}, {12, false, -40}, {99, true, -40}})
        EXPECT_EQ(decoded<CampaignEnemyData>(enemyRecord({{skill, 0, 0}}))->changePower(-40, false, isFromSpell),
                  applied)
            << skill;
}

TEST_F(Enemy, BrokenTemporaryArmourDoesNotComeBack) {
    const auto enemy = decoded<CampaignEnemyData>(enemyRecord({}, 100, 1));
    // The enemy still has its own armour, so none is lent to it.
    enemy->gainTemporaryArmor();
    EXPECT_FALSE(enemy->hasTemporaryArmor());
    enemy->breakArmor();
    enemy->gainTemporaryArmor();
    EXPECT_TRUE(enemy->hasArmor());
    // This breaks the lent armour. The enemy remembers it even after loseTemporaryArmor, so the
    // last gain has no effect.
    enemy->breakArmor();
    enemy->loseTemporaryArmor();
    enemy->gainTemporaryArmor();
    EXPECT_FALSE(enemy->hasArmor());
}

TEST_F(Enemy, CountdownsRecurExceptForResurrection) {
    const auto enemy = decoded<CampaignEnemyData>(enemyRecord({{99, 0, 0}, {3, 2, 9}, {1, 0, 0}, {9, 9, 3}}));
    // Shows six turns as characters, with "x" where the countdown ran out. Each call uses up turns
    // of the enemy's own skill, so the order of calls matters.
    const auto dueTurns = [&](EnemySkillId id) {
        std::string turns;
        for (int i = 0; i < 6; ++i) turns += enemy->getCampaignEnemySkillData(id)->decreaseLocalParam() ? 'x' : '-';
        return turns;
    };
    // Resurrection comes first for the picture although it is third in the list; the unknown skill
    // 99 is ignored.
    EXPECT_EQ(enemy->getSkillImageName(), "enemy_skill_1.png");
    // The period is the 2 in {3, 2, 9} for the ranged attack and the 3 in {9, 9, 3} for growth:
    // one reads its param, the other its chance. Both start over when due.
    EXPECT_EQ(dueTurns(EnemySkillId::RangedAttack), "-x-x-x");
    EXPECT_EQ(dueTurns(EnemySkillId::Grow), "--x--x");
    EXPECT_EQ(dueTurns(EnemySkillId::Resurrect), "------");
    // The turns counted above used up the resurrection, so another skill supplies the picture.
    EXPECT_EQ(enemy->getSkillImageName(), "enemy_skill_9.png");
}

} // namespace
