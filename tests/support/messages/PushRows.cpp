// All pushes.

#include "protocol/pushes/ProtocolNotifyAttack.h"
#include "protocol/pushes/ProtocolNotifyAttackLairStatus.h"
#include "protocol/pushes/ProtocolNotifyBroadcastNewKing.h"
#include "protocol/pushes/ProtocolNotifyCharge.h"
#include "protocol/pushes/ProtocolNotifyChat.h"
#include "protocol/pushes/ProtocolNotifyHarvestAttack.h"
#include "protocol/pushes/ProtocolNotifyHeroBack.h"
#include "protocol/pushes/ProtocolNotifyHeroEscaped.h"
#include "protocol/pushes/ProtocolNotifyHeroExecuted.h"
#include "protocol/pushes/ProtocolNotifyHeroExp.h"
#include "protocol/pushes/ProtocolNotifyLoginResult.h"
#include "protocol/pushes/ProtocolNotifyNoticeGroup.h"
#include "protocol/pushes/ProtocolNotifyOrderChange.h"
#include "protocol/pushes/ProtocolNotifyOrderComplete.h"
#include "protocol/pushes/ProtocolNotifyOrderForHelp.h"
#include "protocol/pushes/ProtocolNotifyOrderHelp.h"
#include "protocol/pushes/ProtocolNotifyRandomEventStatus.h"
#include "protocol/pushes/ProtocolNotifyWonderTitleChange.h"
#include "support/messages/Samples.h"

namespace sample {
namespace {

// The end of march order type 3 for the given owner, with 32 warriors at home and 5 wounded. The
// owner matters as much as the order id, as the rows for 51002 show.
Wire marchEnd(int orderId, int ownerId) {
    return fields({3, orderId, 2, summary(ownerId, "Ada"), warriors(32, 5, 0), 0});
}

void addConnectionPushes(Table& table) {
    table.push(50003).succeeds();
    table.push(50004).succeeds({i64(6000)}, "shutdownIn=6000");
    // The amount told is the gold gained in the notice, 60, not the new total of 560. The second
    // push has an item notice and the unknown item 9999, so it tells 0 and "none", while the
    // purchase count and the charged sum are still updated.
    table.push(50005)
        .telling(GETTERS(ProtocolNotifyCharge, m.getAmount(), m.getItem()))
        .succeeds({goldNotices(560), 20, 20, 1, 60}, "gold=560 bought20=1 charged=60", "60 some")
        .succeeds({1, 1, 3, chips(53), 9999, 20, 1, 60}, "item100=53 bought20=1 charged=60", "0 none");
    // The first number decides what follows. 0 brings a full login record, 1 a reason and 2
    // nothing, which leaves the reason at -1. Reason 20013 is followed by the queue size, while
    // 20009 is followed by a string. After a login the account stands under server 2, the pending
    // one, instead of server 1, and its Facebook id is empty, hence the "/" at the end.
    table.push(50006)
        .telling(GETTERS(ProtocolNotifyLoginResult, m.getNotifyResult(), m.getReason(), m.getWaitingQueueSize()))
        .succeeds({0, loginRecord(), "other"}, "account=2/ada/secret/ outerId=other" + kFreshRecord, "0 -1 0")
        .succeeds({1, 20009, "other"}, "outerId=other", "1 20009 0")
        .succeeds({1, 20013, 6}, "", "1 20013 6")
        .succeeds({2}, "", "2 -1 0");
}

void addOrderPushes(Table& table) {
    // The leading number is the order type: 0 for a building, 1 for research, 2 for troops, 3 for
    // a march. The result is applied even if the order is not in the player's list, as with order
    // 29. A march of player 8 changes nothing, even when its id equals that of one of our own
    // orders, 21 or 22.
    table.push(51002)
        .telling(GETTERS(ProtocolNotifyOrderComplete, m.getPendingOrder()->getId()))
        .succeeds({0, 21, 4, 2}, "order21=gone building4=2", "21")
        .succeeds({0, 29, 1, 1}, "building1=1")
        .succeeds({1, 29, 1, 1}, "research1=1")
        .succeeds({2, 21, 501, 9, 0, 0, 9}, "order21=gone troop501=9/0/0")
        .succeeds({marchEnd(22, 7)}, "order22=gone troop201=32/5/0")
        .succeeds({marchEnd(22, 8)})
        .succeeds({marchEnd(21, 8)});
    table.push(51003)
        .telling(GETTERS(ProtocolNotifyOrderForHelp, m.getPendingOrder()->getHelpMax()))
        .succeeds({helpOrder()}, "", "5");
    // Comparing with given().order checks that the existing order object is updated in place, from
    // 9000 to 400, and not replaced by a copy.
    table.push(51004)
        .telling(GETTERS(ProtocolNotifyOrderHelp, m.getPendingOrder() == given().order, m.getPlayer()->getNickName()))
        .succeeds({farmOrder(21, 400), summary(8, "Bo")}, "order21=400", "1 Bo");
    // A known id updates the order already held. An id not yet in the list, 23, is added and told
    // as new, although the march belongs to player 8.
    table.push(51005)
        .telling(GETTERS(ProtocolNotifyOrderChange, m.getPendingOrder() == given().order, m.getIsNewOrder()))
        .succeeds({farmOrder(21, 400)}, "order21=400", "1 0")
        .succeeds({march(23, 8)}, "order23=9000", "0 1");
    // The army count is taken over each time. The arrival is marked only if the flag is 1 and the
    // order is a march: order 21 is a building order, so it gets no mark.
    table.push(51008)
        .telling(GETTERS(ProtocolNotifyAttackLairStatus, m.getNotifyArrived()))
        .succeeds({22, 3, 1}, "lairArmies=3 arrived=22", "1")
        .succeeds({22, 3, 0}, "lairArmies=3", "0")
        .succeeds({21, 3, 1}, "lairArmies=3", "1");
}

void addHeroPushes(Table& table) {
    // The hero of the login record is a captive, so being set free shows as a change.
    table.push(51011)
        .telling(GETTERS(ProtocolNotifyHeroBack, m.getCapturerNickname()))
        .succeeds({"Bo"}, "captiveFor=free", "Bo");
    // This concerns a prisoner of ours, so the player's own hero stays captive and only the gold
    // changes.
    table.push(51012)
        .telling(GETTERS(ProtocolNotifyHeroEscaped, m.getPrisonerNickname()))
        .succeeds({"Bo", goldNotices(8)}, "gold=8", "Bo");
    // The capture time starts afresh, which reads as 0 and is not the same as "free".
    table.push(51013).succeeds({"Bo"}, "captiveFor=0");
    table.push(51014).succeeds({"Bo"}, "captiveFor=free");
    table.push(51015)
        .telling(GETTERS(ProtocolNotifyHeroExecuted, m.getNoticeGroup()->getNoticeArray()))
        .succeeds({"Bo", goldNotices(8)}, "captiveFor=free gold=8", "1");
    // The old values are those of the login record, level 3 and 2 skill points. They are told even
    // if the level stays the same.
    table.push(51018)
        .telling(GETTERS(ProtocolNotifyHeroExp, m.getIsLevelUp(), m.getLevelOld(), m.getSkillPointlOld()))
        .succeeds({heroProgress(4, 1, 3)}, "level=4 exp=1 points=3", "1 3 2")
        .succeeds({heroProgress(3, 11, 2)}, "exp=11", "0 3 2");
}

void addNewsPushes(Table& table) {
    // Channel 1 is the alliance and 2 the kingdom. Player 66 is on the block list of the login
    // record, and the line is still stored as the last one.
    table.push(51000)
        .telling(GETTERS(ProtocolNotifyChat, m.getIsAllianceChat()))
        .succeeds({1, chatLine(8, "hello")}, "allianceLine=hello", "1")
        .succeeds({2, chatLine(66, "spam")}, "kingdomLine=spam", "0");
    table.push(51001)
        .telling(GETTERS(ProtocolNotifyNoticeGroup, m.getNoticeGroup()->getNoticeArray()))
        .succeeds({goldNotices(8)}, "gold=8", "1");
    table.push(51006).succeeds({warriors(1, 2, 3)}, "troop201=1/2/3");
    table.push(51007)
        .telling(GETTERS(ProtocolNotifyAttack, m.getIsCancel(), m.getPlayerNickname(), m.getPurpose()))
        .succeeds({1, "Bo", 4, 800507, 3, 1}, "armies=3", "1 Bo 4");
    // The login record gives title 2. Taking it away leaves -1, and so does a grant of title 9999,
    // which has no table entry.
    table.push(51009)
        .telling(GETTERS(ProtocolNotifyWonderTitleChange, m.getWonderTitle(), m.getIsGranted()))
        .succeeds({1, 1}, "title=1", "some 1")
        .succeeds({2, 0}, "title=-1", "some 0")
        .succeeds({9999, 1}, "title=-1", "none 1");
    table.push(51010).telling(GETTERS(ProtocolNotifyBroadcastNewKing, m.getNewKingName())).succeeds({"Bo"}, "", "Bo");
    table.push(51016).succeeds({"Rex"}, "nickname=Rex");
    table.push(51017).succeeds({21, 100, 0, i64(600)}, "effect21=100");
    table.push(51019).succeeds({0, 2}, "quests=2");
    // Unlike the reply to 40803, this push carries both counters: rewards to collect and the mark
    // for a new event.
    table.push(51020).succeeds({2, 0}, "events=2/0");
    table.push(51021).succeeds({2}, "prisoners=2");
    table.push(51022).telling(GETTERS(ProtocolNotifyHarvestAttack, m.getPlayerNickname())).succeeds({"Bo"}, "", "Bo");
    // An event id without a table entry gives no event, but the status is still read.
    table.push(51023)
        .telling(GETTERS(ProtocolNotifyRandomEventStatus, m.getEvent(), m.getEventStatus()))
        .succeeds({3, 1}, "", "some 1")
        .succeeds({9999, 0}, "", "none 0");
}

} // namespace

// Entry point for the push rows; the helpers above are local to this file, so a group that is not
// called here adds nothing.
void addPushRows(Table& table) {
    addConnectionPushes(table);
    addOrderPushes(table);
    addHeroPushes(table);
    addNewsPushes(table);
}

} // namespace sample
