// The update server, the account and its bindings.

#include "protocol/account/ProtocolClaimDailyReward.h"
#include "protocol/account/ProtocolGoldDust2Gold.h"
#include "protocol/account/ProtocolHeroSkillLevelUp.h"
#include "protocol/account/ProtocolHeroSkillReset.h"
#include "protocol/account/ProtocolLogin.h"
#include "protocol/account/ProtocolPlayerChangeNickname.h"
#include "protocol/account/ProtocolPlayerChangePortrait.h"
#include "protocol/account/ProtocolPlayerChooseReligion.h"
#include "protocol/account/ProtocolPlayerReligionReset.h"
#include "protocol/account/ProtocolPurchase.h"
#include "protocol/account/ProtocolQueryInventory.h"
#include "protocol/account/ProtocolQueryPlayerStatus.h"
#include "protocol/account/ProtocolQueryPurchase.h"
#include "protocol/account/ProtocolRegister.h"
#include "protocol/account/ProtocolUseItem.h"
#include "protocol/account/Religions.h"
#include "protocol/binding/ProtocolBindEmail.h"
#include "protocol/binding/ProtocolBindFacebook.h"
#include "protocol/binding/ProtocolClaimShareReward.h"
#include "protocol/binding/ProtocolConfigNotifySettings.h"
#include "protocol/binding/ProtocolGiftCode.h"
#include "protocol/binding/ProtocolQueryNotifySettings.h"
#include "protocol/binding/ProtocolRefreshPurchase.h"
#include "protocol/binding/ProtocolRestorePurchase.h"
#include "protocol/binding/ProtocolUnbindEmail.h"
#include "protocol/update/ProtocolQueryResFile.h"
#include "protocol/update/ProtocolQueryResListFile.h"
#include "protocol/update/ProtocolQueryWaitingQueue.h"
#include "support/messages/Samples.h"

namespace sample {
namespace {

// The expected payload {2, 3} ends with this index; the file name does not appear in it, so it
// stays on the client's side.
Ref<YkProtocol> download() {
    const auto request = makeRef<ProtocolQueryResFile>();
    request->setIndex(3);
    request->setFileName("a/b.txt");
    return request;
}

Ref<YkProtocol> purchase() {
    const auto request = makeRef<ProtocolPurchase>(true);
    request->setItemId(1101);
    return request;
}

// The mail id is static and stays set after this request. It is wider than 32 bits on purpose of
// the row below, which expects only its low half, 0x33, in the payload.
Ref<YkProtocol> shareReward() {
    ProtocolClaimShareReward::setShareMailId(0x1'0000'0033);
    return makeRef<ProtocolClaimShareReward>(2);
}

Item* item(int id) {
    return ItemCache::getInstance()->getItem(id);
}

// A count of 3, then region id, name and a 64-bit number for each. The ids arrive in the order 4,
// 5, 6, which the rows below compare with the order the client makes of them.
Wire religions() {
    return fields({3, 4, "Bo", i64(1), 5, "Cy", i64(2), 6, "Di", i64(3)});
}

// The ids are joined without a separator, so the result is unambiguous only while each has one
// digit, as 4, 5 and 6 do.
std::string idsOf(const std::vector<Ref<ReligionData>>& list) {
    std::string ids;
    for (const ReligionData* religion : list) ids += word(religion->getRegionId());
    return ids;
}

void addUpdateMessages(Table& table) {
    table.request(30001, MAKE(ProtocolQueryResListFile), {0, 1, 0, 2, "0"}).succeeds();
    // The getter gives -1 as long as no reply has carried a waiting number; the failure with 20011
    // brings the 4.
    table.request(30002, download, {2, 3})
        .telling(GETTERS(ProtocolQueryResFile, m.getWaiting()))
        .succeeds({"bytes"}, "", "-1")
        .fails(20011, {4}, "", "4");
    table.request(30003, MAKE(ProtocolQueryWaitingQueue))
        .telling(GETTERS(ProtocolQueryWaitingQueue, m.getWaiting()))
        .succeeds({4}, "", "4");
}

void addLoginMessages(Table& table) {
    // Both kinds of login and the registration begin with these same words.
    const Wire client = fields({2, 1, "device", 0});

    table.request(40001, MAKE(ProtocolRegister, given().server, true), {client, "fb-new", "2", "99"})
        .succeeds({loginRecord("1#new")}, "account=1/new/secret/fb-new user=new/secret" + kFreshRecord);
    // With these flags the request carries a name and a password. The failure 20023 brings only
    // the queue size, 6, which the second getter returns while the reward list stays empty.
    table.request(40002, MAKE(ProtocolLogin, given().server, false, true), {client, 0, 1, 1, "ada", "secret", 0})
        .telling(GETTERS(ProtocolLogin, m.getRateRewardArray(), m.getWaitingQueueSize()))
        .succeeds({loginRecord(), rewards()}, kFreshRecord, "1 0")
        .fails(20023, {6}, "pendingServer=1", "0 6");
    // The first flag swaps name and password for the single "fb-new". The account still ends as
    // fb-ada, because it is taken from the record in the reply and not from what was sent.
    table.request(40002, MAKE(ProtocolLogin, given().server, true, false), {client, 1, 0, 1, "fb-new"})
        .succeeds({loginRecord()}, "account=1/ada/secret/fb-ada" + kFreshRecord);
}

void addItemMessages(Table& table) {
    // On success the notices follow directly. On 20013 a word comes before them: 1 when notices
    // follow, 0 when none do, and the getter then gives "none". Reason 20014 has another layout,
    // with an item's stock in place of the food.
    table.request(40003, purchase, {1101, 1})
        .telling(GETTERS(ProtocolPurchase, m.getNoticeGroup()))
        .succeeds({food(7), 1101, 2, goldNotices(8)}, "food=7 bought1101=2 gold=8", "some")
        .fails(20013, {food(7), 1, goldNotices(8)}, "food=7 gold=8", "some")
        .fails(20013, {food(7), 0}, "food=7", "none")
        .fails(20014, {chips(7)}, "item100=7");
    // The reward handed to the constructor is what the getter counts, so there is one even after a
    // failure, whose reply is empty. Both outcomes set daily to 0.
    table.request(40004, MAKE(ProtocolClaimDailyReward, makeRef<RewardResource>(800000, 60)))
        .telling(GETTERS(ProtocolClaimDailyReward, m.getRewardArray(), m.getNoticeGroup()))
        .succeeds({goldNotices(8)}, "daily=0 gold=8", "1 some")
        .fails(20019, {}, "daily=0", "1 none");
    // Two entries, each an item with its stock and then an item with its bought count: 100 has 7
    // and was bought 3 times, 200 has 1 and was bought 4 times. The reply replaces the old counts,
    // so 1100, which it does not list, is gone.
    table.request(40005, MAKE(ProtocolQueryPurchase, ShopGroupType::WarTab), {104})
        .succeeds({2, chips(7), 100, 3, 200, 1, 200, 4}, "bought1100=gone bought100=3 bought200=4 item100=7 item200=1");
    table.request(40006, MAKE(ProtocolQueryInventory)).succeeds({2, chips(7), 200, 1}, "item100=7 item200=1");
    // This item brings notices and a reward but no place on the map, so the row stays -1 and the
    // time 0.
    table.request(40007, MAKE(ProtocolUseItem, item(3300), 2), {3300, 2})
        .telling(GETTERS(ProtocolUseItem, m.getRewardArray(), m.getItemUsedFailedCount(), m.getMapItemRow(),
                         m.getMapItemAppearTime()))
        .succeeds({3300, 7, 1, goldNotices(8), rewards(), 1}, "item3300=7 gold=8", "1 1 -1 0")
        .fails(20013, {3300, 1}, "item3300=1");
    // Here the reply ends with a map position and a delay. The time is read through timeUntil so
    // that it can be compared with the 6000 that was sent.
    table.request(40007, MAKE(ProtocolUseItem, item(4300), 1), {4300, 1})
        .telling(GETTERS(ProtocolUseItem, m.getMapItemRow(), m.getMapItemColumn(), timeUntil(m.getMapItemAppearTime())))
        .succeeds({4300, 7, 0, 0, 0, 33, 44, i64(6000)}, "item4300=7", "33 44 6000");
    // The first word is the gold gained: 7 makes one reward, and 0 makes none.
    table.request(40016, MAKE(ProtocolGoldDust2Gold))
        .telling(GETTERS(ProtocolGoldDust2Gold, m.getRewardArray()))
        .succeeds({7, gold(507), 800024, i64(0)}, "gold=507 dust=0", "1")
        .succeeds({0, gold(500), 800024, i64(70)}, "", "0");
}

void addProfileMessages(Table& table) {
    // The player's own religion moves to the front and the others keep their order, so 6 gives
    // "645". With 9, which is not in the list, the order stays "456".
    table.request(40008, MAKE(ProtocolQueryPlayerStatus, PlayerStatusMode::Religions), {1})
        .telling(GETTERS(ProtocolQueryPlayerStatus, idsOf(m.getReligionDataArray())))
        .succeeds({6, religions()}, "religion=6", "645")
        .succeeds({9, religions()}, "religion=9", "456");
    // Seven points, then a count of one skill: number 2 at level 4. Skills that the reply leaves
    // out are dropped, hence skill0=gone.
    table.request(40008, MAKE(ProtocolQueryPlayerStatus, PlayerStatusMode::HeroSkills), {2})
        .succeeds({7, 1, 2, 4}, "points=7 skill0=gone skill2=4");
    // The reply holds only the rename count and the gold. The new name in the state comes from the
    // request.
    table.request(40009, MAKE(ProtocolPlayerChangeNickname, given().other, "Rex"), {i64(8), "Rex"})
        .succeeds({3, gold(7)}, "renames=3 gold=7 other=8/Rex/0")
        .fails(20013, {gold(7)}, "gold=7");
    table.request(40010, MAKE(ProtocolPlayerChangePortrait, 5), {5})
        .succeeds({3, gold(7)}, "portraits=3 gold=7 portrait=5")
        .fails(20013, {gold(7)}, "gold=7");
    table.request(40011, MAKE(ProtocolPlayerChooseReligion, 5), {5})
        .telling(GETTERS(ProtocolPlayerChooseReligion, idsOf(m.getReligionDataArray())))
        .succeeds({5, religions()}, "religion=5", "546");
    // These failures carry no words, so the client corrects itself from the reason alone: 20013
    // sets the points to 0, and 20011 puts the skill at 10.
    table.request(40012, MAKE(ProtocolHeroSkillLevelUp, 0), {0})
        .succeeds({1, 2}, "points=1 skill0=2")
        .fails(20013, {}, "points=0")
        .fails(20011, {}, "skill0=10");
    table.request(40012, MAKE(ProtocolHeroSkillLevelUp, 2), {2})
        .succeeds({1, 1}, "points=1 skill2=1")
        .fails(20011, {}, "");
    table.request(40013, MAKE(ProtocolHeroSkillReset))
        .succeeds({3, gold(7)}, "points=3 skill0=gone gold=7")
        .fails(20013, {gold(7)}, "gold=7");
    // No religion is the player's own after a reset, so none moves to the front.
    table.request(40014, MAKE(ProtocolPlayerReligionReset))
        .telling(GETTERS(ProtocolPlayerReligionReset, idsOf(m.getReligionDataArray())))
        .succeeds({gold(7), religions()}, "gold=7", "456")
        .fails(20013, {gold(7)}, "gold=7");
}

void addBindingMessages(Table& table) {
    // A reward count of 0 ends the reply, with no notices after it. Address and password are
    // stored in both cases, and come from the request.
    table.request(40251, MAKE(ProtocolBindEmail, "a@b.c", "pw"), {"a@b.c", "pw"})
        .telling(GETTERS(ProtocolBindEmail, m.getRewardArray()))
        .succeeds({rewards(), goldNotices(8)}, "gold=8 emails=1 user=a@b.c/pw account=1/a@b.c/pw/", "1")
        .succeeds({0}, "emails=1 user=a@b.c/pw account=1/a@b.c/pw/", "0");
    table.request(40252, MAKE(ProtocolUnbindEmail, "secret"), {"secret"})
        .telling(GETTERS(ProtocolUnbindEmail, m.getNewUsername()))
        .succeeds({"guest"}, "user=guest/secret account=1/guest/secret/", "guest");
    table.request(40253, MAKE(ProtocolGiftCode, "HELLO"), {"HELLO"})
        .telling(GETTERS(ProtocolGiftCode, m.getRewardArray(), m.getNoticeGroup()))
        .succeeds({rewards(), goldNotices(8)}, "gold=8", "1 some");
    table.request(40254, MAKE(ProtocolQueryNotifySettings))
        .telling(GETTERS(ProtocolQueryNotifySettings, m.getPushConfig()))
        .succeeds({"0110"}, "", "0110");
    table.request(40255, MAKE(ProtocolConfigNotifySettings, "0110"), {"0110"}).succeeds();
    // The reply does not repeat the id; the state gets the "fb-new" that was sent.
    table.request(40256, MAKE(ProtocolBindFacebook), {"fb-new"})
        .succeeds({rewards(), goldNotices(8)}, "gold=8 facebook=fb-new account=1/ada/secret/fb-new");
    table.request(40257, shareReward, {2, 0x33}).succeeds({2}, "shares=2");
    // Both zeros stand for absent parts, no rewards and no notices, and the charged amount still
    // follows them. The next row has the same layout with both parts present.
    table.request(40258, MAKE(ProtocolRestorePurchase))
        .telling(GETTERS(ProtocolRestorePurchase, m.getRewardArray(), m.getNoticeGroup()))
        .succeeds({0, 0, 5}, "charged=5", "0 none");
    table.request(40259, MAKE(ProtocolRefreshPurchase), {"outer", "token", "pay", "pf", "key", 1})
        .succeeds({rewards(), 1, goldNotices(8), 5}, "gold=8 charged=5");
}

} // namespace

// The groups above are local to this source, so a new one adds no rows until it is called here.
void addAccountRows(Table& table) {
    addUpdateMessages(table);
    addLoginMessages(table);
    addItemMessages(table);
    addProfileMessages(table);
    addBindingMessages(table);
}

} // namespace sample
