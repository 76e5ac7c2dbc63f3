// Buildings, timed orders, the casino and the prison.

#include "data/city/Research.h"
#include "protocol/building/ProtocolBuildingAssignWorker.h"
#include "protocol/building/ProtocolBuildingDeleteTroop.h"
#include "protocol/building/ProtocolBuildingHealWounded.h"
#include "protocol/building/ProtocolBuildingLevelUp.h"
#include "protocol/building/ProtocolBuildingQueryStronghold.h"
#include "protocol/building/ProtocolBuildingQueryWorker.h"
#include "protocol/building/ProtocolBuildingResetWorker.h"
#include "protocol/building/ProtocolBuildingTrainTroop.h"
#include "protocol/building/ProtocolPendingOrderCancel.h"
#include "protocol/building/ProtocolPendingOrderForHelp.h"
#include "protocol/building/ProtocolPendingOrderHelp.h"
#include "protocol/building/ProtocolPendingOrderQueryHelp.h"
#include "protocol/building/ProtocolPendingOrderSpeedUp.h"
#include "protocol/building/ProtocolResearchLevelUp.h"
#include "protocol/casino/ProtocolBlackjackCheat.h"
#include "protocol/casino/ProtocolBlackjackHit.h"
#include "protocol/casino/ProtocolBlackjackResume.h"
#include "protocol/casino/ProtocolBlackjackStand.h"
#include "protocol/casino/ProtocolBlackjackStart.h"
#include "protocol/casino/ProtocolClaimOnlineReward.h"
#include "protocol/casino/ProtocolClaimSpecialOnlineReward.h"
#include "protocol/prisoners/ProtocolNobleTitleQuery.h"
#include "protocol/prisoners/ProtocolPrisonerExecute.h"
#include "protocol/prisoners/ProtocolPrisonerQuery.h"
#include "protocol/prisoners/ProtocolPrisonerRelease.h"
#include "protocol/prisoners/ProtocolPrisonerRescue.h"
#include "protocol/prisoners/ProtocolPrisonerSelfQuery.h"
#include "support/messages/Samples.h"

namespace sample {
namespace {

// The multiplier index is the whole payload, {1}.
Ref<YkProtocol> deal() {
    const auto request = makeRef<ProtocolBlackjackStart>();
    request->setMultiplierIndex(1);
    return request;
}

// The index is a template parameter so that each hit is a function without arguments, which can go
// into the table as it is, like deal.
template <int Index>
Ref<YkProtocol> hit() {
    const auto request = makeRef<ProtocolBlackjackHit>();
    request->setIndex(Index);
    return request;
}

/// An order that the player does not hold.
Ref<PendingOrder> strayOrder() {
    // Decoded from sample bytes, as an order from the server would be. Its id 29 differs from 21
    // and 31, the ids that the rows expect for given().order and given().allyOrder.
    return PendingOrder::createFromBuffer(farmOrder(29, 9000).buffer());
}

void addOrderMessages(Table& table) {
    // On 20013 the first word tells what was short and so what follows: after 1 an item's stock,
    // after 2 a resource such as food. The new order has id 23, so it does not collide with 21.
    table.request(40501, MAKE(ProtocolBuildingLevelUp, given().self->getBuildingData(BuildingId::Farm)), {4})
        .telling(GETTERS(ProtocolBuildingLevelUp, m.getPendingOrder()))
        .succeeds({farmOrder(23, 5000), goldNotices(8)}, "order23=5000 gold=8", "some")
        .fails(20013, {1, chips(7)}, "item100=7", "none")
        .fails(20013, {2, food(7)}, "food=7");
    // An order's head begins with its kind, which decides the fields after it: kind 1 is followed
    // by the research fields here, and kind 2 by a troop id and an amount in the training rows.
    table
        .request(40511,
                 MAKE(ProtocolResearchLevelUp, makeRef<ResearchData>(ResearchCache::getInstance()->getResearch(1))),
                 {1})
        .succeeds({orderHead(1, 23, 5000), 1, 1, goldNotices(8)}, "order23=5000 gold=8")
        .fails(20013, {0, food(7)}, "food=7");
    // The reply is empty, so the id of the order to remove comes from the request.
    table.request(40503, MAKE(ProtocolPendingOrderCancel, given().order), {21}).succeeds({}, "order21=gone");
    // The request works on a clone, so order21=400 shows that the player's own order was found and
    // updated too. Item 1101 comes twice in the reply: first its stock, 2, then its bought count,
    // 3. The failure 20013 brings no order and the time stays 9000, while 20014 brings a fresh one
    // with 400.
    table.request(40504, MAKE(ProtocolPendingOrderSpeedUp, given().order->clone(), makeRef<ShopItem>(1101)), {21, 1101})
        .telling(GETTERS(ProtocolPendingOrderSpeedUp, m.getPendingOrder()->getTimeRemain()))
        .succeeds({1101, 2, 1101, 3, gold(7), farmOrder(21, 400)}, "item1101=2 bought1101=3 gold=7 order21=400", "400")
        .fails(20013, {1101, 2, gold(7)}, "item1101=2 gold=7", "9000")
        .fails(20014, {farmOrder(21, 400)}, "order21=400", "400");
    // Without a shop item the request sends -1 in its place. The player has no order 29, so the
    // reply must be handled without finding one.
    table.request(40504, MAKE(ProtocolPendingOrderSpeedUp, strayOrder(), nullptr), {29, -1})
        .succeeds({0})
        .fails(20014, {}, "");
    // Reason 20008 leaves the order marked as asked for, just like a success. Reason 20025 takes
    // the player out of the alliance, here and in the two requests for helping.
    table.request(40508, MAKE(ProtocolPendingOrderForHelp, given().order), {21})
        .succeeds({}, "asked=21")
        .fails(20008, {}, "asked=21")
        .fails(20025, {}, "allianceId=-1");
    // The order is named by its owner, 8, and its own id, 31. After gold and food comes the
    // reward: 800100 with 5 gives one, the same code with 0 gives none, and the form that starts
    // with 2 adds none to the list either. Each failure has its own length, from no words up to
    // both resources.
    table.request(40509, MAKE(ProtocolPendingOrderHelp, given().allyOrder), {i64(8), 31})
        .telling(GETTERS(ProtocolPendingOrderHelp, m.getRewardArray()))
        .succeeds({gold(7), food(8), 1, 800100, i64(5)}, "gold=7 food=8", "1")
        .succeeds({gold(7), food(8), 1, 800100, i64(0)}, "gold=7 food=8", "0")
        .succeeds({gold(7), food(8), 2, 100, 5}, "gold=7 food=8", "0")
        .fails(20025, {}, "allianceId=-1")
        .fails(20011, {gold(7)}, "gold=7 helps=5")
        .fails(20019, {gold(7), food(8)}, "gold=7 food=8")
        .fails(20009, {gold(7)}, "gold=7");
    // With no order, both ids are sent as -1, the owner's in 64 bits.
    table.request(40509, MAKE(ProtocolPendingOrderHelp, nullptr), {i64(-1), -1}).fails(20011, {gold(7)}, "gold=7");
    // Only the flag is sent; the 5 does not appear in the payload.
    table.request(40510, MAKE(ProtocolPendingOrderQueryHelp, true, 5), {1})
        .telling(GETTERS(ProtocolPendingOrderQueryHelp, m.getPendingOrderArray()))
        .succeeds({2, helpOrder(), helpOrder()}, "", "2")
        .fails(20025, {}, "allianceId=-1");
}

void addWorkerMessages(Table& table) {
    // The same eight numbers in the two layouts that the replies use: here each stock comes before
    // its worker count, below each count comes before its stock. Since all values differ, a
    // decoder that mixes up the layouts cannot pass.
    const Wire stocksFirst = fields({food(11), 2, silver(12), 3, ore(13), 4, militia(14), 5});
    const Wire workersFirst = fields({2, food(11), 3, silver(12), 4, ore(13), 5, militia(14)});
    // The leading space lets this be appended to other expected words.
    const std::string stocks = " food=11 silver=12 ore=13 militia=14";
    const std::string workers = " farmers=2 merchants=3 miners=4 officers=5";

    table.request(40505, MAKE(ProtocolBuildingQueryWorker))
        .succeeds({i64(600), stocksFirst}, "resetIn=600" + stocks + workers);
    // A success brings the four counts alone, while both failures bring the stocks as well, to put
    // the client right.
    table.request(40506, MAKE(ProtocolBuildingAssignWorker, BuildingId::Farm, 2), {4, 2})
        .succeeds({2, 3, 4, 5}, workers)
        .fails(20013, {stocksFirst}, stocks + workers)
        .fails(20014, {stocksFirst}, stocks + workers);
    // A successful reset sends no worker counts, so the client has to set all four to 0 itself.
    // The failures send the counts that still hold.
    table.request(40507, MAKE(ProtocolBuildingResetWorker, false), {0})
        .succeeds({i64(600), gold(7), food(11), silver(12), ore(13), militia(14)},
                  "resetIn=600 gold=7 farmers=0 merchants=0 miners=0 officers=0" + stocks)
        .fails(20013, {gold(7), workersFirst}, "gold=7" + stocks + workers)
        .fails(20014, {i64(600), workersFirst}, "resetIn=600" + stocks + workers);
}

void addTroopMessages(Table& table) {
    // Troop 301 is there at once: the reply has its full row and no order, so the getter gives
    // "none".
    table.request(40512, MAKE(ProtocolBuildingTrainTroop, 301, 9), {301, 9})
        .telling(GETTERS(ProtocolBuildingTrainTroop, m.getPendingOrder()))
        .succeeds({goldNotices(8), 301, 9, 0, 0}, "gold=8 troop301=9/0/0", "none")
        .fails(20013, {0, food(7)}, "food=7");
    // Troop 501 takes time: an order of kind 2 comes instead of a row, and no troop count is
    // expected to change yet.
    table.request(40512, MAKE(ProtocolBuildingTrainTroop, 501, 9), {501, 9})
        .succeeds({goldNotices(8), orderHead(2, 23, 5000), 501, 9}, "gold=8 order23=5000");
    // The reply has the same shape as for 301, but the only change expected is the gold, with no
    // entry for troop 9999.
    table.request(40512, MAKE(ProtocolBuildingTrainTroop, 9999, 9), {9999, 9})
        .succeeds({goldNotices(8), 9999, 9, 0, 0}, "gold=8");
    table.request(40513, MAKE(ProtocolBuildingDeleteTroop, 201), {201}).succeeds({}, "troop201=0/0/0");
    // A count of two troops, then each id with the number to heal; 301 is sent even with 0. The
    // new counts come from the reply and are not worked out from the request, so a failure can
    // correct them to 20/4/0.
    table.request(40514, MAKE(ProtocolBuildingHealWounded, given().troops), {2, 201, 12, 301, 0})
        .succeeds({goldNotices(8), i64(600), warriors(25, 0, 0)}, "gold=8 healIn=600 troop201=25/0/0")
        .fails(20013, {1, chips(7)}, "item100=7")
        .fails(20014, {i64(600), warriors(20, 4, 0)}, "healIn=600 troop201=20/4/0")
        .fails(20010, {i64(600), warriors(20, 4, 0)}, "healIn=600 troop201=20/4/0");
    table.request(40515, MAKE(ProtocolBuildingQueryStronghold)).succeeds({77}, "stationed=77");
}

void addCasinoMessages(Table& table) {
    // The flag for a new game is 1 until a reply says otherwise: the failure carries no such word
    // and the getter still gives 1.
    table.request(40051, deal, {1})
        .telling(GETTERS(ProtocolBlackjackStart, m.getIsNewGame()))
        .succeeds({chips(7), game(62), 0}, "item100=7 game=62/5,6/0", "0")
        .fails(20013, {chips(7)}, "item100=7", "1");
    // Card 10 is added to the hand of game 61, so 5,6 becomes 5,6,10. On 20019 two flags tell
    // whether a replacement game and notices follow; {0, 0} has neither.
    table.request(40052, hit<2>, {i64(61), 2})
        .telling(GETTERS(ProtocolBlackjackHit, m.getNoticeGroup()))
        .succeeds({3, 10}, "game=61/5,6,10/0")
        .fails(20019, {1, game(62), 1, goldNotices(8)}, "game=62/5,6/0 gold=8", "some")
        .fails(20019, {0, 0}, "", "none");
    table.request(40052, hit<1>, {i64(61), 1}).succeeds({3, 10});
    // The hand stays 5,6 and only the last part of the game changes, from 0 to 1.
    table.request(40053, MAKE(ProtocolBlackjackStand), {i64(61)})
        .telling(GETTERS(ProtocolBlackjackStand, m.getHasGame()))
        .succeeds({1, 2, 0, 9, 1, 8, goldNotices(8)}, "game=61/5,6/1 gold=8")
        .fails(20019, {1, game(62), 0}, "game=62/5,6/0", "1");
    // The chips come last, and they come even when the flag is 0 and the game is left out.
    table.request(40054, MAKE(ProtocolBlackjackResume))
        .telling(GETTERS(ProtocolBlackjackResume, m.getHasGame()))
        .succeeds({1, game(62), chips(7)}, "game=62/5,6/0 item100=7", "1")
        .succeeds({0, chips(7)}, "item100=7", "0")
        .fails(20013, {chips(7)}, "item100=7");
    // Unlike a hit, this puts the 10 in place of the 6, so the hand stays at two cards. The stock
    // of item 200 comes first on success, but after the game on 20019; 20013 brings nothing else.
    table.request(40055, MAKE(ProtocolBlackjackCheat), {i64(61), 1})
        .telling(GETTERS(ProtocolBlackjackCheat, m.getHasGame()))
        .succeeds({200, 4, 3, 10}, "item200=4 game=61/5,10/0")
        .fails(20019, {1, game(62), 200, 4}, "item200=4 game=62/5,6/0", "1")
        .fails(20013, {200, 0}, "item200=0", "0");
    // The two reward lists are apart in the reply: the ordinary one, empty here, comes before the
    // notices and the special one after them.
    table.request(40056, MAKE(ProtocolClaimOnlineReward))
        .telling(GETTERS(ProtocolClaimOnlineReward, m.getRewardArray(), m.getSpecialRewardArray()))
        .succeeds({0, goldNotices(8), rewards()}, "gold=8 chipsProduced=0", "0 1");
    table.request(40057, MAKE(ProtocolClaimSpecialOnlineReward, true), {1})
        .succeeds({goldNotices(8), food(7)}, "gold=8 food=7")
        .fails(20013, {gold(7)}, "gold=7");
}

void addPrisonMessages(Table& table) {
    table.request(40701, MAKE(ProtocolPrisonerRelease, given().other), {i64(8)})
        .telling(GETTERS(ProtocolPrisonerRelease, m.getRewardArray()))
        .succeeds({rewards(), goldNotices(8)}, "gold=8", "1");
    table.request(40702, MAKE(ProtocolPrisonerExecute, given().other), {i64(8)})
        .succeeds({rewards(), goldNotices(8)}, "gold=8");
    table.request(40703, MAKE(ProtocolPrisonerQuery))
        .telling(GETTERS(ProtocolPrisonerQuery, m.getPrisonerArray()))
        .succeeds({1, i64(8), -1, "Bo", "us", 0, 30, 40, "Owls", 1, 1, i64(500), heroProgress(3, 10, 2)}, "", "1");
    // Reason 20019 means that the player is no prisoner, so the client clears its own captivity.
    table.request(40704, MAKE(ProtocolPrisonerSelfQuery))
        .telling(GETTERS(ProtocolPrisonerSelfQuery, m.getCapturer()))
        .succeeds({summary(8, "Bo")}, "", "some")
        .fails(20019, {}, "captiveFor=free", "none");
    // The player is free after a success and also after 20019, but 20013 changes only the gold.
    table.request(40705, MAKE(ProtocolPrisonerRescue))
        .succeeds({gold(7)}, "gold=7 captiveFor=free")
        .fails(20019, {gold(7)}, "gold=7 captiveFor=free")
        .fails(20013, {gold(7)}, "gold=7");
    table.request(40751, MAKE(ProtocolNobleTitleQuery))
        .succeeds({1, 2, 3, 4}, "captures=1 executions=2 timesCaptured=3 timesExecuted=4");
}

} // namespace

// A new group of rows has to be called here to reach the table.
void addCityRows(Table& table) {
    addOrderMessages(table);
    addWorkerMessages(table);
    addTroopMessages(table);
    addCasinoMessages(table);
    addPrisonMessages(table);
}

} // namespace sample
