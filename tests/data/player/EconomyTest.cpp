/*
 * Signs in players with chosen stocks, workers and effects, moves a virtual clock and checks what
 * the stocks, counters and bonuses have become. A stock is an amount with the time it was last
 * counted, and a read works out what came in and went out since then. Most tests therefore ask
 * whether the moment of a read, a push or a change of rate shifts the result, which it must not.
 * Effect values are in thousandths, so 500 adds or cuts a half. Messages may be read late and then
 * count from their arrival.
 */
#include "TinyGame.h"
#include "data/GameData.h"
#include "data/hero/Hero.h"
#include "data/troops/TroopCache.h"
#include "engine/core/Clock.h"
#include "protocol/pushes/ProtocolNotifyEffectData.h"
#include "yk/network/YkSocketBuffer.h"
#include "yk/util/Utils.h"

#include <gmock/gmock.h>

namespace tiny {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Economy = Test;

// Sends the effect as a server push, so it runs from the present virtual time. The duration goes
// out in milliseconds.
void grant(EffectType type, int param, std::chrono::milliseconds duration) {
    notify({Wire().i32(3).add(timedEffect(type, param, duration.count()))});
}

/// Lets time pass under the eyes of a player who has every detail screen open.
void watchFor(std::chrono::seconds duration) {
    // Each round moves ten seconds and then reads, so an hour means 360 recounts. A duration that
    // is no multiple of ten seconds is overrun to the next step.
    for (auto left = duration; left > 0s; left -= 10s) {
        advanceVirtualClock(10s);
        for (const int code : {Status::FoodIncome, Status::FoodUpkeep, Status::FoodOwned, Status::SilverIncome,
                               Status::MilitiaOwned, Status::TroopAttack, Status::TotalTroopLoad})
            Player::getInstance()->getStatusText(code);
    }
}

TEST_F(Economy, AVeteransHourWithABoostAddsUpHoweverOftenItIsRead) {
    Login login = Login::veteran();
    login.officers = 4;
    Player& player = signIn(login);
    // The push raises the prestige before any time passes, so its bonus of 10 counts for the whole
    // first hour.
    notify({Wire().i32(0).i64(100).i32({Status::Prestige, 100})});

    // Farm 100, research 50, skill 30, sword 60 and its gem 15, VIP 35, title 200, prestige 10.
    EXPECT_EQ(player.getEffectParamFromAll(EffectType::FoodProduction, true), 500);
    // Troops 45, buildings 20, skill points 25, research 8, the sword in hand 16.
    EXPECT_EQ(player.getFinalPower(), 114);

    watchFor(1h);
    // Ten farmers make 3,600 an hour; with 500 thousandths on top that is 5,400, and the troops
    // eat 900.
    EXPECT_EQ(player.getFood(), 1000 + 5400 - 900);
    // Ten militia an hour are one in six minutes, so each ten-second read gains only a 36th of
    // one. Rounding down at every read would leave the stock at 40.
    EXPECT_EQ(player.getMilitia(), 40 + 10) << "reading must not drop the fractions of a slow stock";

    grant(EffectType::FoodProduction, 500, 30min);
    EXPECT_EQ(player.getFood(), 5500) << "a boost does not reach into the past";
    std::vector<std::string> lines;
    // Walks the status codes by number, so the expected lines depend on the order of the codes
    // between these two.
    for (int code = Status::FoodIncome; code <= Status::FoodPrestigeBonus; ++code)
        lines.push_back(Player::status2Str(code) + " " + player.getStatusText(code));
    // The shares are thousandths of the 3,600 the workers make: VIP 35 gives 126, and the hero's
    // 30, 60 and 15 give 378. The farm's 100, worth 360, has no line of its own but is part of the
    // 7.2K total.
    EXPECT_THAT(lines, ElementsAre("total_income +7.2K/h", "worker_production +3.6K/h", "food_capacity 100.0K",
                                   "food_upkeep -900/h", "vip_bonus +126/h", "hero_bonus +378/h", "own 5.5K",
                                   "item_bonus +1.8K/h", "research_bonus +180/h", "nickname_bonus +720/h",
                                   "title_bonus +36/h"));

    watchFor(1h);
    EXPECT_EQ(player.getFood(), 5500 + 5400 + 1350 - 900);
    EXPECT_EQ(player.getStatusText(Status::FoodIncome), "+5.4K/h");
    EXPECT_TRUE(player.getEffectDataArray().empty());
}

TEST_F(Economy, ABoostThatEndedUnseenKeepsItsShareWhenItIsDropped) {
    Player& player = signIn({.food = 0, .farmers = 10});
    grant(EffectType::FoodProduction, 500, 30min);
    advanceVirtualClock(1h);

    // An hour of 3,600 and half of that for the 30 minutes the boost ran. It ended between two
    // reads, so the count has to split the hour at its end.
    EXPECT_EQ(player.getFood(), 3600 + 900);
    // With false the ended effect stays in the list and merely stops being active; with true,
    // below, it is removed.
    player.getFinalFoodProduction(false);
    EXPECT_EQ(player.getEffectDataArray().size(), 1u);
    EXPECT_EQ(player.getActiveEffectDataCount(), 0);

    player.getFinalFoodProduction(true);
    EXPECT_TRUE(player.getEffectDataArray().empty());
    // The boost's 900 must be counted in before the effect is dropped, since afterwards nothing
    // tells that it ever ran.
    EXPECT_EQ(player.getFood(), 3600 + 900);
}

TEST_F(Economy, AStockReAnchoredEverySecondEndsWhereOneReadWouldPutIt) {
    using enum EffectType;
    Login eater = Login::veteran(); // 900 food an hour, and no farmer
    eater.farmers = 0;
    const Login farms{.farmers = 10}; // 3,600 food an hour
    struct Case {
        const char* stock;
        Login login;
        int code;
        int64_t afterAnHour;
        EffectType halved = Unknown; ///< by a timed effect of param 500
        std::chrono::minutes halvedFor{};
        int prestige = 0; ///< 1,000 cuts the upkeep by a fifth
    };
    // Every row is run twice, once with a single read at the end and once with 3,600 recounts, and
    // both must give the same whole number. Militia at 2 an hour gain an 1,800th of one each
    // second, so any lost fraction shows here.
    const Case cases[] = {
        {"militia made at 2 an hour", {.officers = 1}, Status::Militia, 40 + 2},
        {"food eaten at 900 an hour", eater, Status::Food, 1000 - 900},
        {"food eaten with a lasting cut", eater, Status::Food, 1000 - (720 - 144), {}, {}, 1000},
        {"food eaten with a timed cut", eater, Status::Food, 1000 - 450, FoodUpkeep, 2h},
        {"food made at one a second, boosted", farms, Status::Food, 1000 + 3600 + 1800, FoodProduction, 2h},
        {"the same, boosted for half an hour", farms, Status::Food, 1000 + 3600 + 900, FoodProduction, 30min},
    };
    for (const Case& row : cases)
        for (const bool isReAnchored : {false, true}) {
            SCOPED_TRACE(std::string(row.stock) + (isReAnchored ? ", re-anchored every second" : ", read once"));
            // A new sign-in for each pass, so that nothing from the row before is carried over.
            Player& player = signIn(row.login);
            if (row.halved != Unknown) grant(row.halved, 500, row.halvedFor);
            if (row.prestige) notify({Wire().i32(0).i64(row.prestige).i32({Status::Prestige, row.prestige})});
            for (int second = 0; second < 3600; ++second) {
                // Both passes move the clock in the same steps, so the recount is the only
                // difference between them.
                advanceVirtualClock(1s);
                if (isReAnchored) player.refreshResources();
            }
            EXPECT_EQ(player.getStatus(row.code), row.afterAnHour);
        }
}

TEST_F(Economy, ACombatBonusReadCountsTheStocksAtTheOldRatesUpToThen) {
    Player& player = signIn({.farmers = 10});
    advanceVirtualClock(30min);
    // The result is 0, but the read also brings the stocks up to now. That fixes the 1,800 food of
    // the first half hour before the farmers are taken away; the second half hour adds nothing.
    EXPECT_EQ(player.getEffectParamFromAll(EffectType::TroopAttack, false), 0);
    player.setFarmer(0);
    advanceVirtualClock(30min);
    EXPECT_EQ(player.getFood(), 1000 + 1800);
}

TEST_F(Economy, AStockStopsAtItsCapacityButIsNeverCutToIt) {
    Player& player = signIn({.merchants = 2});
    advanceVirtualClock(60s);
    EXPECT_EQ(player.getSilver(), 960);
    advanceVirtualClock(140s);
    // Production stops at the capacity of 1,000, however much time is left over.
    EXPECT_EQ(player.getSilver(), 1000);

    Player& rich = signIn({.silver = 1500, .merchants = 2});
    advanceVirtualClock(1h);
    // A stock that starts above the capacity gets nothing more, but is not cut down to 1,000
    // either.
    EXPECT_EQ(rich.getSilver(), 1500);
    advanceVirtualClock(-3h);
    EXPECT_EQ(rich.getSilver(), 0) << "a clock set back shrinks a stock, but not below nothing";
}

TEST_F(Economy, AStarvingArmyLosesOnlyItsCombatBonuses) {
    Login login = Login::veteran();
    login.farmers = 0;
    Player& player = signIn(login);
    const Troop* guard = TroopCache::getInstance()->getTroop(kGuard);
    grant(EffectType::FoodUpkeep, 500, 1h);
    advanceVirtualClock(1h);
    // The cut halves the upkeep of 900, and it ends exactly with this hour.
    EXPECT_EQ(player.getFood(), 1000 - 450);
    EXPECT_EQ(guard->getFinalAttackParam(), 130);

    advanceVirtualClock(1h);
    // The second hour costs the full 900 with only 550 left, so the stock stops at zero and the
    // famine begins.
    EXPECT_EQ(player.getFood(), 0);
    EXPECT_EQ(guard->getFinalAttackParam(), 0);
    // Building keeps its reduction of a quarter, 60 s down to 45 s, while the attack bonus is
    // gone.
    EXPECT_EQ(player.getBuildTime(60'000), 45'000);

    // Counts the stock up to now, so that the farmers set next work from here on and not in the
    // hours before.
    player.refreshResources();
    player.setFarmer(10);
    EXPECT_EQ(guard->getFinalAttackParam(), 130) << "enough farmers end the famine at once";
}

TEST_F(Economy, AResearchBoostShortensResearchAlone) {
    Player& player = signIn();
    const int64_t build = player.getBuildTime(60'000);
    EXPECT_EQ(player.getResearchTime(60'000), 60'000);
    grant(EffectType::ResearchDurationReduction, 200, 1h);
    // 200 thousandths less of 60 s makes 48 s.
    EXPECT_EQ(player.getResearchTime(60'000), 48'000);
    EXPECT_EQ(player.getBuildTime(60'000), build);
}

TEST_F(Economy, CountersRecoverUpToTheirMaximum) {
    Player& player = signIn();
    grant(EffectType::StaminaMax, 25, 24h);
    grant(EffectType::CasinoChipProduction, 500, 24h);
    advanceVirtualClock(150s);
    const auto counters = [&] {
        // Energy, stamina and casino chips, in this order in the checks below.
        return std::vector{player.getEnergy(), player.getStamina(), player.getFinalCasinoChipProduce()};
    };
    EXPECT_THAT(counters(), ElementsAre(13, 36, 36));
    player.refreshCasinoChip();
    // Recounting the chips by itself must neither add nor lose any.
    EXPECT_EQ(player.getFinalCasinoChipProduce(), 36);

    advanceVirtualClock(10h);
    // Ten hours fill all three. The stamina stops at 75, which includes the 25 granted above.
    EXPECT_THAT(counters(), ElementsAre(100, 75, 100));
    // Energy above the maximum of 100 is kept, as with the stocks.
    EXPECT_EQ(signIn({.energy = 120}).getEnergy(), 120);
}

TEST_F(Economy, AnAmountCountsFromWhenItsMessageArrivedNotFromWhenItIsRead) {
    Player& player = signIn(Login::veteran());
    const auto arrivingNow = [] {
        const auto buffer = makeRef<YkSocketBuffer>(Wire().i32(Status::Food).i64(5000).bytes());
        // The arrival time is stamped when the buffer is made, not when it is decoded.
        buffer->setArrivalTime(Utils::currentTimeMillis());
        return buffer;
    };
    player.decodeStatus(arrivingNow());
    advanceVirtualClock(1h);
    const int64_t food = player.getFood();
    // If an hour left the amount at 5,000, the comparison at the end would prove nothing.
    ASSERT_NE(food, 5000);

    // The same amount again, read only now after waiting as long as a scene switch can keep a message.
    const Ref<YkSocketBuffer> waited = arrivingNow();
    advanceVirtualClock(1h);
    // An hour after arrival the late reading has to land on the same amount as the one decoded at
    // once and left for an hour.
    player.decodeStatus(waited);
    EXPECT_EQ(player.getFood(), food);
}

TEST_F(Economy, APushReadLongAfterItArrivedHoldsFromItsArrival) {
    Player& player = signIn({.food = 0, .farmers = 10});
    const int64_t start = Utils::currentTimeMillis();
    advanceVirtualClock(1h);
    // The boost lasts two hours from its arrival, so one hour of it is left when the push is
    // decoded.
    const Ref<YkSocketBuffer> buffer = timedEffect(EffectType::FoodProduction, 500, 2 * kMillisPerHour).buffer();
    buffer->setArrivalTime(Utils::currentTimeMillis());
    const auto push = makeRef<ProtocolNotifyEffectData>(buffer.get());

    advanceVirtualClock(1h); // in the background, where nothing is read
    ASSERT_TRUE(push->decode());
    // The first hour makes 3,600 without the boost, the second 3,600 and 1,800 more.
    EXPECT_EQ(player.getFood(), 3600 + 3600 + 1800) << "the boost has run for an hour";
    EXPECT_EQ(player.getEffectDataByType(EffectType::FoodProduction)->getTimeRemain(), 3'600'000);
    EXPECT_EQ(Utils::currentTimeMillis(), start + 2 * kMillisPerHour) << "the clock runs on after the reading";
}

TEST_F(Economy, AStockAboveItsCapacityKeepsWhatItHadAtAnArrivalBeforeItsLastCount) {
    Player& player = signIn({.food = 500, .silver = 1500, .farmers = 10, .merchants = 2});
    const int64_t arrival = Utils::currentTimeMillis();
    advanceVirtualClock(60s);
    player.refreshResources(); // as the screens' reads do, before the message is taken in
    {
        // While this object lives, the present is the arrival time, a minute before the last
        // count. The block ends it before the stocks are read below.
        const Utils::ArrivalClock clock(arrival);
        player.refreshResources();
    }
    // Counting back a minute must not take off silver that was never added above the capacity.
    EXPECT_EQ(player.getSilver(), 1500);
    // Goes back from 560 to 500 at the arrival, then forward again by one food a second.
    EXPECT_EQ(player.getFood(), 500 + 60) << "a stock below its capacity counts from the arrival";
}

TEST_F(Economy, AStockAboveItsCapacityThatIsEatenLosesNothingTwiceAtAnArrivalBeforeItsLastCount) {
    Login login = Login::veteran();
    login.food = 10'000'000; // far above what the storage holds, and only eaten
    login.farmers = 0;
    Player& player = signIn(login);
    const int64_t eatenInAnHour = player.getFinalFoodUpkeep(true) - player.getFinalFoodProduction(true);
    // Without a net loss the test could not tell a meal taken once from one taken twice.
    ASSERT_GT(eatenInAnHour, 0);
    const int64_t arrival = Utils::currentTimeMillis();
    advanceVirtualClock(1h);
    player.refreshResources();
    {
        const Utils::ArrivalClock clock(arrival);
        player.refreshResources();
    }
    // The hour was eaten at the first recount; going back to the arrival and forward again must
    // charge it once.
    EXPECT_EQ(player.getFood(), 10'000'000 - eatenInAnHour);
}

TEST_F(Economy, ANewPrestigeLevelRaisesTheFoodMadeFromWhenItArrives) {
    Player& player = signIn(Login::veteran());
    advanceVirtualClock(1h);
    notify({Wire().i32(0).i64(100).i32({Status::Prestige, 100})});
    // Without the prestige bonus the effects sum to 490, and 3,600 times 1.49 is 5,364.
    EXPECT_EQ(player.getFood(), 1000 + 5364 - 900) << "the bonus of 10 does not reach into the past";
    advanceVirtualClock(1h);
    EXPECT_EQ(player.getFood(), 1000 + 5364 - 900 + 5400 - 900);
}

TEST_F(Economy, ACounterOrAChanceSetByHandCountsFromWhatWasSet) {
    Player& player = signIn(Login::veteran());
    const int64_t period = player.getStaminaRecoverDuration();
    player.setStaminaBase(10);
    // Three full periods lie behind, so three points come on top of the base of 10. Reading does
    // not move the base itself.
    player.setStaminaRecoverTimeBegin(Utils::currentTimeMillis() - 3 * period);
    EXPECT_EQ(player.getStamina(), 13);
    EXPECT_EQ(player.getStaminaBase(), 10);

    player.setTroopSizeUpgradeChance(0);
    EXPECT_EQ(player.getFinalTroopSizeUpgradeChance(3),
              1000 + 3 * GameData::getInstance()->getBookOfLeadershipExceedFactor());
    player.setMainQuestData(nullptr);
    EXPECT_EQ(player.getMainQuestData(), nullptr);
}

TEST_F(Economy, MarchSizeAndItsUpgradeChance) {
    Player& player = signIn(Login::veteran());
    grant(EffectType::TroopSize, 20, 1h);
    grant(EffectType::TroopSizeRatio, 250, 1h);
    EXPECT_EQ(player.getFinalTroopSize(), 150);
    // A captured hero no longer counts, and the march shrinks from 150 to 120.
    player.getCurrentHero()->setIsCaptured(true);
    EXPECT_EQ(player.getFinalTroopSize(), 120);

    // Four books have been read.
    EXPECT_EQ(player.getFinalTroopSizeUpgradeChance(), 1060);
    EXPECT_EQ(player.getFinalTroopSizeUpgradeChance(3), 334);
    EXPECT_EQ(player.getFinalTroopSizeUpgradeChance(1), 50);
    // 1 and 0 give the same 50, so the chance stops falling there.
    EXPECT_EQ(player.getFinalTroopSizeUpgradeChance(0), 50);
}

TEST_F(Economy, AReductionReadsAsTheChangeInTime) {
    Player& player = signIn(Login::veteran());
    // A negative reduction makes research longer and therefore reads as +15.0%, while the building
    // reduction of 250 reads as -25.0%.
    grant(EffectType::ResearchDurationReduction, -150, 1h);
    EXPECT_EQ(player.getStatusText(Status::BuildTime), "-25.0%");
    EXPECT_EQ(player.getStatusText(Status::ResearchTime), "+15.0%");
    EXPECT_EQ(player.getStatusText(Status::TroopAttack), "+10.0%");
}

TEST_F(Economy, ExtremeNumbersDoNotWrapAround) {
    Login login{.food = INT64_MAX, .farmers = INT32_MAX};
    login.hero = Wire().i32({1, 0, 0}).i64(0).i32(/*level*/ 999).i64(0).i32({0, 0});
    login.troops = Wire().i32({1, kGuard, 900'000'000, 0, 0});
    // An end time formed by adding INT64_MAX to the present would wrap into the past. The effect
    // must still be active after 1,000 hours.
    login.effects = list({timedEffect(EffectType::FoodProduction, INT32_MAX, INT64_MAX)});
    Player& player = signIn(login);
    advanceVirtualClock(1000h);

    EXPECT_EQ(player.getFinalPower(), 60'000 + 10);
    // About 773 billion, far beyond 32 bits; the LL keeps the expected value itself from
    // overflowing.
    EXPECT_EQ(player.getFinalFoodWorkerProduction(), 360LL * INT32_MAX);
    EXPECT_EQ(player.getActiveEffectDataCount(), 1);
    // A sum that wrapped would most likely be negative or small, so a high lower bound is enough.
    EXPECT_GT(player.getFood(), 1'000'000'000'000'000);
}

} // namespace
} // namespace tiny
