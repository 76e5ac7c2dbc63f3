/*
 * Decodes orders and marches from hand-built records and checks their texts, buttons, phases and
 * what a completion does to the player. An order derives its state from its duration, its
 * remaining time and the virtual clock, so tests move the clock and read again. Full, completed
 * and ally-help records have different layouts and each has its own create function. Reading a
 * completion already applies its amounts to the signed-in player, which is why those tests sign in
 * first.
 */
#include "TinyGame.h"
#include "data/city/BuildingId.h"
#include "data/orders/CityOrders.h"
#include "data/orders/PendingOrderTroopMarch.h"
#include "data/troops/TroopData.h"
#include "engine/core/Clock.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace tiny {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Orders = Test;
using Marches = Test;

/// The start of the full form of an order that has only just begun.
Wire begun(OrderType type, int id, std::chrono::milliseconds duration) {
    // The duration is written twice, as the whole time and as the time remaining, so nothing has
    // elapsed yet.
    return Wire().i32({static_cast<int>(type), id}).i64(duration.count()).i64(duration.count()).i32(0);
}

// Returns what the create function makes of the bytes; the default reads the full form of an
// order.
Ref<PendingOrder> read(const Wire& wire,
                       Ref<PendingOrder> (*create)(YkSocketBuffer*) = PendingOrder::createFromBuffer) {
    Ref<PendingOrder> order;
    feed(wire, [&](YkSocketBuffer* buffer) { order = create(buffer); });
    return order;
}

// Lists the offered buttons in a fixed order, each followed by a space, so one comparison also
// catches a button too many.
std::string buttonsOf(const PendingOrder* order) {
    return std::string(order->canAskForHelp() ? "help " : "") + (order->canSpeedUp() ? "pay " : "")
           + (order->canFreeSpeedUp() ? "free " : "");
}

TEST_F(Orders, ABuildingOrderOffersHelpThenAPaidThenAFreeSpeedUp) {
    Login login = Login::veteran();
    login.allianceId = 31;
    login.orders = list(
        {begun(OrderType::Research, 4, 1h).i32({kDrill, 2}), begun(OrderType::Building, 5, 10min).i32({kFarm, 2})});
    Player& player = signIn(login);
    PendingOrder* order = player.getPendingOrder(OrderType::Building, BuildingId::Farm);
    ASSERT_NE(order, nullptr);
    // Type and target must both match: the research order is for another id.
    EXPECT_EQ(player.getPendingOrder(OrderType::Research, BuildingId::Farm), nullptr);

    EXPECT_EQ(order->getFullText(), "Farm Lv2 00:10:00");
    // Paying is not offered until help has been asked for, as the next check shows.
    EXPECT_EQ(buttonsOf(order), "help ");
    order->setIsAlreadyForHelp(true);
    EXPECT_EQ(buttonsOf(order), "pay ");
    advanceVirtualClock(5min);
    // Five of the ten minutes are left. That is within the free time of a VIP, but more than the
    // three minutes of other players.
    EXPECT_EQ(buttonsOf(order), "pay free ");
    player.setGoldCharged(0);
    EXPECT_EQ(buttonsOf(order), "pay ") << "without VIP only the last three minutes are free";

    advanceVirtualClock(1h);
    EXPECT_EQ(order->getFullText(), "Farm Lv2 00:00:00");
    // The order ended long ago, yet the elapsed time stays at the whole duration of ten minutes.
    EXPECT_EQ(order->getTimeElapsed(), 600'000);
    const auto completed = read(Wire().i32({0, 5, kFarm, 2}), PendingOrder::createCompleteFromBuffer);
    EXPECT_EQ(completed->getCompleteText(), "Farmbuild_complete");
    // Removing goes by the id, so research order 4 must still be there afterwards.
    player.removePendingOrder(completed->getId());
    EXPECT_EQ(player.getPendingOrderCount(OrderType::Building), 0);
    EXPECT_EQ(player.getPendingOrderById(4)->getCompleteText(), "Drillresearch_complete");
}

TEST_F(Orders, FinishedTrainingSetsTheHoldingToTheServersAmount) {
    Login login = Login::veteran();
    login.allianceId = 31;
    login.farmers = 0;
    Player& player = signIn(login);
    const auto order = read(begun(OrderType::TroopTrain, 6, 1h).i32({kSpikes, 1500}));
    EXPECT_EQ(order->getFullText(), "1.5K Spikes 01:00:00");
    EXPECT_EQ(order->clone()->getHelpText(), "Spikes 1.5K");
    // Training offers no help, even in an alliance, and no free finish when the time is up.
    EXPECT_EQ(buttonsOf(order), "pay ");
    advanceVirtualClock(1h);
    EXPECT_EQ(buttonsOf(order), "pay ");

    // 160 is the new holding and 50 the number just finished. The player had 125 traps, so adding
    // would give 175. The two nines must not turn up as wounded traps.
    const auto completed = read(Wire().i32({2, 6, kSpikes, 160, 9, 9, 50}), PendingOrder::createCompleteFromBuffer);
    EXPECT_EQ(completed->getCompleteText(), "50 Spikestrap_build_complete");
    EXPECT_EQ(player.getTotalTrap(), 160);
    EXPECT_EQ(player.getTroopData(kSpikes)->getWounded(), 0);

    read(Wire().i32({2, 7, kLancer, 500, 0, 0, 500}), PendingOrder::createCompleteFromBuffer);
    // The 300 troops from the login and 500 lancers.
    EXPECT_EQ(player.getTotalTroop(), 800);
    // 1,000 less the 900 the old troops ate in the hour. The food has to be counted before the
    // lancers join, or they would be charged for that hour.
    EXPECT_EQ(player.getFood(), 100) << "new troops have not eaten yet";
}

TEST_F(Orders, AHelpRequestSurvivesCloning) {
    // The order that was read is released at the end of this statement, so the copy must hold its
    // player and numbers on its own.
    const auto copy =
        read(Wire().i32({1, 9}).add(summary(8, "Bo")).i32({2, 5, kDrill, 3}), PendingOrder::createAllyHelpFromBuffer)
            ->clone();
    EXPECT_EQ(copy->getHelpText(), "Drill Lv3");
    EXPECT_EQ(copy->getPlayer()->getNickName(), "Bo");
    EXPECT_THAT((std::vector{copy->getId(), copy->getHelpCount(), copy->getHelpMax()}), ElementsAre(9, 2, 5));
}

TEST_F(Orders, AnUnknownIdHasNoNameButAnUnknownTypeOrACutRecordIsBad) {
    Player& player = signIn(Login::veteran());
    // The name is left empty, but the level is still shown.
    EXPECT_EQ(read(begun(OrderType::Building, 1, 1s).i32({kUnknownId, 2}))->getContentText(), " Lv2");

    // Type 4 is no known order, and the second record lacks its last number, the amount finished.
    for (const Wire& wire : {Wire().i32({4, 1, 0, 0, 0, 0, 0}), Wire().i32({2, 6, kSpikes, 160, 0, 0})}) {
        const auto buffer = wire.buffer();
        EXPECT_FALSE(PendingOrder::createCompleteFromBuffer(buffer));
        EXPECT_TRUE(buffer->isBad());
    }
    EXPECT_TRUE(sandbox::logged("wrong pending order type:4"));
    // The new holding of 160 could already be read from the cut record, but it must not be applied
    // before the record is complete.
    EXPECT_EQ(player.getTotalTrap(), 125);
}

/// Rallies for 10 s, goes for 60 s from (row 10, column 30), stays for 30 s and returns in 40 s to (10, 20).
Ref<PendingOrderTroopMarch> march(MarchPurpose purpose, int serverStatus, int row = 50, int column = 70,
                                  int troop = kGuard) {
    // The 140 s are the sum of the four legs of 10, 60, 30 and 40 s written next.
    Wire wire = begun(OrderType::TroopMarch, 3, 140s).i32({static_cast<int>(purpose), 10, 30, row, column});
    wire.i64(10'000).i64(60'000).i64(30'000).i64(40'000).i32(serverStatus).i64(800).i32(troop).add(summary(8, "Bo"));
    // The returned Ref takes hold of the order before the temporary one lets go, so the raw
    // pointer in between stays valid. An order that is no march would give null.
    return dynamic_cast<PendingOrderTroopMarch*>(read(wire).get());
}

TEST_F(Marches, APhaseAndAPositionFollowFromTheClock) {
    struct Step {
        std::chrono::seconds wait;
        MarchPhase phase;
        const char* text;
        Point position;
        std::vector<int64_t> remaining;
        bool canSpeedUp;
    };
    // Each wait comes on top of those before it, so the steps look at 4, 40, 70, 95, 120 and 140
    // s. At 40 s half of the 60 s way is done, which puts the troops at (50, 30). Positions are
    // column first, then row. Only the two moving legs can be sped up.
    const Step steps[] = {
        {4s, MarchPhase::Rallying, "rally(70,50) 00:00:06", {30, 10}, {6000, 60'000, 30'000, 40'000}, false},
        {36s, MarchPhase::Going, "move_to(70,50) 00:00:30", {50, 30}, {0, 30'000, 30'000, 40'000}, true},
        {30s, MarchPhase::Doing, "harvesting 00:00:30", {70, 50}, {0, 0, 30'000, 40'000}, false},
        {25s, MarchPhase::Doing, "harvesting 00:00:05", {70, 50}, {0, 0, 5000, 40'000}, false},
        {25s, MarchPhase::Returning, "return_to_city 00:00:20", {45, 30}, {0, 0, 0, 20'000}, true},
        {20s, MarchPhase::Done, "return_to_city 00:00:00", {20, 10}, {0, 0, 0, 40'000}, false},
    };
    const auto order = march(MarchPurpose::Harvest, PendingOrderTroopMarch::kServerStatusArrived);
    // The way out goes 40 columns and 40 rows, a plain diagonal.
    EXPECT_NEAR(order->getAngle(1), 45, 0.01);
    EXPECT_EQ(order->getHelpText(), "") << "no one helps a march";
    for (const Step& step : steps) {
        SCOPED_TRACE(step.text);
        advanceVirtualClock(step.wait);
        EXPECT_EQ(order->getStatus(), step.phase);
        EXPECT_EQ(order->getFullText(), step.text);
        EXPECT_EQ(order->getCurrentCoord(), step.position);
        EXPECT_EQ((std::vector{order->getRallyTimeRemain(), order->getGoTimeRemain(), order->getDoTimeRemain(),
                               order->getReturnTimeRemain()}),
                  step.remaining);
        EXPECT_EQ(order->canSpeedUp(), step.canSpeedUp);
    }
    // The way home goes back 50 columns and 40 rows. The factor of 0.8 shrinks the 50 to 40, which
    // makes it a diagonal again.
    EXPECT_NEAR(order->getAngle(0.8f), -135, 0.01);
}

TEST_F(Orders, AnOrderOrAMarchSetByHandCountsFromWhatWasSet) {
    signIn();
    const auto order = read(begun(OrderType::Building, 1, 60s).i32({kFarm, 2}));
    order->setId(4);
    // 60 s remain as read, so a whole duration of 100 s means that 40 s have elapsed.
    order->setDuration(100'000);
    order->setHelpMax(3);
    EXPECT_THAT((std::vector<int64_t>{order->getId(), order->getHelpMax(), order->getTimeElapsed()}),
                ElementsAre(4, 3, 40'000));

    const auto moved = march(MarchPurpose::Harvest, 0);
    moved->setSourceRow(10);
    moved->setSourceColumn(20);
    moved->setDestinationRow(10);
    moved->setDestinationColumn(40);
    advanceVirtualClock(40s); // the rally and half the way
    // Half way from column 20 to column 40 in row 10, seen as column 30, row 10.
    EXPECT_EQ(moved->getCurrentCoord(), (Point{30, 10}));
    EXPECT_EQ(moved->getFullText(), "move_to(40,10) 00:00:30");
}

TEST_F(Marches, WaitAtTheTargetUntilTheServerConfirms) {
    const auto harvest = march(MarchPurpose::Harvest, 0);
    const auto attack = march(MarchPurpose::AttackCamp, 0);
    // A target of -1, -1 is named as the wonder in place of coordinates, and without a troop the
    // scout's pictures are used.
    const auto conquest = march(MarchPurpose::ConquerWonder, 0, -1, -1, /*troop*/ -1);
    EXPECT_EQ(conquest->getContentText(), "rally(wonder)");
    EXPECT_EQ(conquest->getTroopAnimationFormat(), "scout_%d.png");

    advanceVirtualClock(1h);
    // The legs add up to 140 s, but without the server's word the march stays at the target even
    // after an hour. Its end is unknown, so question marks replace the countdown.
    EXPECT_EQ(harvest->getFullText(), "harvesting ??:??:??");
    EXPECT_EQ(harvest->getDoTimeRemain(), 0);
    EXPECT_EQ(attack->getFullText(), "combating ");
    EXPECT_EQ(conquest->getContentText(), "waiting");

    harvest->setShownTroopStatus(MarchPhase::Waiting);
    // Copying takes over the state of the other march but leaves the shown troop status alone, so
    // the display can still tell what it drew last.
    harvest->copy(march(MarchPurpose::Return, 2));
    EXPECT_EQ(harvest->getContentText(), "return_to_city");
    EXPECT_EQ(harvest->getShownTroopStatus(), MarchPhase::Waiting);
}

TEST_F(Marches, BringTroopsHomeOnlyToTheirOwner) {
    Player& player = signIn(Login::veteran());
    const auto complete = [](int64_t owner, int gold) {
        // One troop record sets 450 guards, and the reward after it gives the gold as a new total.
        Wire wire = Wire().i32({3, 3, 0}).add(summary(owner, "Bo")).i32({1, kGuard, 450, 0, 0});
        return read(wire.i32({1, 0}).i64(1).i32({Status::Gold, gold}), PendingOrder::createCompleteFromBuffer);
    };
    // The troops of another owner go to the player held by the order. The signed-in player keeps
    // 300, but does take over the gold.
    EXPECT_EQ(complete(8, 501)->getPlayer()->getTotalTroop(), 450);
    EXPECT_EQ(player.getTotalTroop(), 300);
    EXPECT_EQ(player.getGold(), 501);

    EXPECT_EQ(complete(kOwnId, 502)->getCompleteText(), "harvest_end");
    // The 450 replace the 300 held before; they are not added to them.
    EXPECT_EQ(player.getTotalTroop(), 450);
}

} // namespace
} // namespace tiny
