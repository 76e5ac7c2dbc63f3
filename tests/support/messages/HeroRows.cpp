// Gear, gems, the campaign, quests and events.

#include "data/items/Item.h"
#include "protocol/campaign/ProtocolClaimCampaignReward.h"
#include "protocol/campaign/ProtocolLevelAttack.h"
#include "protocol/campaign/ProtocolLevelAttackResult.h"
#include "protocol/campaign/ProtocolLevelAutoRun.h"
#include "protocol/campaign/ProtocolLevelDataReset.h"
#include "protocol/campaign/ProtocolQueryCampaignData.h"
#include "protocol/campaign/ProtocolQueryDropLevelData.h"
#include "protocol/campaign/ProtocolQueryLevelData.h"
#include "protocol/gear/ProtocolGearBreak.h"
#include "protocol/gear/ProtocolGearEmbed.h"
#include "protocol/gear/ProtocolGearEmbedGem.h"
#include "protocol/gear/ProtocolGearEnhance.h"
#include "protocol/gear/ProtocolGearEvolve.h"
#include "protocol/gear/ProtocolGearForge.h"
#include "protocol/gear/ProtocolGearRemoveGem.h"
#include "protocol/gear/ProtocolGearUse.h"
#include "protocol/gear/ProtocolQueryObtain.h"
#include "protocol/gems/ProtocolGemMerge.h"
#include "protocol/gems/ProtocolGemShopPurchase.h"
#include "protocol/gems/ProtocolGemShopQuery.h"
#include "protocol/gems/ProtocolGemShopRefresh.h"
#include "protocol/quests/ProtocolEventQuery.h"
#include "protocol/quests/ProtocolEventReward.h"
#include "protocol/quests/ProtocolGlobalEventRankQuery.h"
#include "protocol/quests/ProtocolQuestComplete.h"
#include "protocol/quests/ProtocolQuestQuery.h"
#include "protocol/quests/ProtocolRandomEventQuery.h"
#include "protocol/quests/ProtocolRandomEventRankQuery.h"
#include "support/messages/Samples.h"

namespace sample {
namespace {

// Loads the current run with loot before it builds the report, since the report takes its rewards
// from that run. Four rewards go in, but the row for 40456 expects a count of three: 3, 10, 2 for
// the craft, 2, 100, 4 for the item and 1, 800001, 9 for the resource. With no current run the
// message is still made, just without this loot.
Ref<YkProtocol> reportWithLoot() {
    if (LevelCombatData* current = LevelCombatData::getInstance()) {
        current->addReward(makeRef<RewardGearCraft>(10, 2));
        current->addReward(makeRef<RewardGear>(10, 1)); // Has no form in a report.
        current->addReward(makeRef<RewardItem>(ItemCache::getInstance()->getItem(100), 4));
        // The amount is 4294967305, which needs more than 32 bits. The expected request ends in a
        // plain 9, so only the low 32 bits reach the wire.
        current->addReward(makeRef<RewardResource>(800001, 0x1'0000'0009));
    }
    return makeRef<ProtocolLevelAttackResult>();
}

/// Levels 101, 102 ... 106, 201 ... with those clear counts.
Wire dropLevels(std::initializer_list<int> clears) {
    // The count of records comes first, so an empty list still makes a valid block that holds a
    // single 0.
    Wire wire = fields({static_cast<int>(clears.size())});
    int index = 0;
    for (const int count : clears) {
        // Six levels make up one hundred: index 0 gives 101, index 5 gives 106, and index 6 gives
        // 6 / 6 * 100 + 0, that is 201. The integer division has to run before the multiplication
        // for this to work.
        wire.i32({101 + index / 6 * 100 + index % 6, count, 0, 1});
        ++index;
    }
    return wire;
}

// Gives the number of levels, then the first and the last id, so "9 103 205" is nine levels from
// 103 to 205. The list must not be empty, because front() and back() are read without a check.
std::string idsOf(const std::vector<Ref<LevelData>>& levels) {
    return words(levels, levels.front()->getLevel()->getId(), levels.back()->getLevel()->getId());
}

// Writes the progress values with nothing between them, so the text shows the order of the quests.
// It reads clearly only while each progress is a single digit.
std::string progressOf(const std::vector<Ref<QuestData>>& quests) {
    std::string text;
    for (const QuestData* quest : quests) text += word(quest->getProgress());
    return text;
}

// Decodes a quest with progress 1. An id without a table entry, such as 9999, still yields a
// record, and the request then carries -1 for it.
Ref<QuestData> quest(int id) {
    return readRecord<QuestData>(fields({0, id, 1, i64(1)}).buffer());
}

Event* event(int id) {
    return EventCache::getInstance()->getEvent(id);
}

// In these rows the braces after the message hold the request body. For each reply, the first
// string lists what changes in the snapshot and the second what the getters tell. Changes count
// from the login record, where gear 1 is worn and gears 2 and 3 are not.
void addGearMessages(Table& table) {
    // A success adds the new gear 4. Both failures bring a full gear list with gear 1 alone, so
    // gears 2 and 3 vanish, while gear 1 equals its old state and is not listed. Only 20013 starts
    // with the id of the resource that ran short; for 20011 the getter stays at 0.
    table.request(40351, MAKE(ProtocolGearForge, 11), {11})
        .telling(GETTERS(ProtocolGearForge, m.getGearData(), m.getNotEnoughStatus()))
        .succeeds({11, 5, silver(7), gear(4, 11, 2), gold(8)}, "craft11=5 silver=7 gear4=11/2/100 gold=8", "some 0")
        .fails(20013, {800002, 10, 5, silver(7), 1, gear(1, 10, 1, true), gold(8)},
               "craft10=5 silver=7 gear2=gone gear3=gone gold=8", "none 800002")
        .fails(20011, {10, 5, silver(7), 1, gear(1, 10, 1, true), gold(8)},
               "craft10=5 silver=7 gear2=gone gear3=gone gold=8", "none 0");
    // Gear 2 leaves on failure 20019 too, and the stocks in that reply are still taken over.
    table.request(40352, MAKE(ProtocolGearBreak, 2), {2})
        .telling(GETTERS(ProtocolGearBreak, m.getRewardArray()))
        .succeeds({goldNotices(8), rewards()}, "gold=8 gear2=gone", "1")
        .fails(20019, {gold(7), food(8)}, "gold=7 food=8 gear2=gone");
    table.request(40354, MAKE(ProtocolGearEmbed, 2), {2})
        .succeeds({gold(7), gear(2, 20, 4)}, "gold=7 gear2=20/4/100")
        .fails(20013, {gold(7), gear(2, 20, 4)}, "gold=7 gear2=20/4/100");
    // The player owns no gear 99. The gold counts all the same, but the gear record is not added
    // to the list.
    table.request(40354, MAKE(ProtocolGearEmbed, 99), {99}).succeeds({gold(7), gear(99, 20, 4)}, "gold=7");
    // The reply names the gear taken off and then the gear put on. In the second reply -1 takes
    // nothing off, so gear 1 stays worn, and gear 3 is put on although the request asked for gear
    // 2: the reply decides.
    table.request(40355, MAKE(ProtocolGearUse, given().self->getGearDataById(2), true), {2, 1})
        .succeeds({1, 2}, "worn1=gone worn2=1")
        .succeeds({-1, 3}, "worn3=1");
    // The last number told is the target, craft 10. Nine records come back as eight levels, from
    // 102 to 203: 101 is left out whether its clear count is 0 or 1, and 203 stays even with 0
    // clears. In the final reply level 9999 has no table entry and is skipped, which leaves 104
    // alone.
    table.request(40358, MAKE(ProtocolQueryObtain, RewardType::GearCraft, 10), {3, 10})
        .telling(GETTERS(ProtocolQueryObtain, idsOf(m.getCampaignData()->getLevelDataArray()),
                         m.getCampaignData()->getObtainTargetId()))
        .succeeds({energy(7), dropLevels({1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0})}, "energy=7", "9 103 205 10")
        .succeeds({energy(7), dropLevels({0, 1, 1, 1, 1, 1, 1, 1, 0})}, "energy=7", "8 102 203 10")
        .succeeds({energy(7), dropLevels({1, 1, 1, 1, 1, 1, 1, 1, 1})}, "energy=7", "8 102 203 10")
        .succeeds({energy(7), 2, 9999, 1, 1, 1, 104, 0, 0, 1}, "energy=7", "1 104 104 10");
    // The gem in the reply's gear record counts, not the one requested: after 20019 the gear holds
    // 5002. With 20013 the record has no gem, which matches the old state, so only the item amount
    // is listed.
    table.request(40359, MAKE(ProtocolGearEmbedGem, 2, 0, 5001), {2, 0, 5001})
        .succeeds({5001, 3, gear(2, 20, 1, false, 5001)}, "item5001=3 gem2=5001")
        .fails(20013, {5001, 0, gear(2, 20, 1)}, "item5001=0")
        .fails(20019, {5001, 3, gear(2, 20, 1, false, 5002)}, "item5001=3 gem2=5002");
    // The 20019 reply has one more number in front; the rest is read as on success.
    table.request(40360, MAKE(ProtocolGearRemoveGem, 2, 1), {2, 1})
        .succeeds({5001, 3, gear(2, 20, 4)}, "item5001=3 gear2=20/4/100")
        .fails(20019, {1, 5001, 3, gear(2, 20, 4)}, "item5001=3 gear2=20/4/100");
    // The reply is a single flag, so the new state is worked out locally. Success raises the
    // quality from 1 to 2 and sets the bonus chance to 0. Failure keeps the quality and adds 800
    // to the chance, 100 + 800 = 900. Gear 3 is used up both times.
    table.request(40361, MAKE(ProtocolGearEnhance, 2, 3), {2, 3})
        .telling(GETTERS(ProtocolGearEnhance, m.getIsEnhanceSuccess(), m.getExtraEnhanceBonusChance()))
        .succeeds({1}, "gear2=20/2/0 gear3=gone", "1 0")
        .succeeds({0}, "gear2=20/1/900 gear3=gone", "0 800");
    table.request(40361, MAKE(ProtocolGearEnhance, 2, 99), {2, 99}).succeeds({0});
    // Gear 3 is used up even when the gear to enhance is not in the player's list.
    table.request(40361, MAKE(ProtocolGearEnhance, 99, 3), {99, 3}).succeeds({1}, "gear3=gone");
    // The reply brings only gold, so the step from gear 10 to gear 20 comes from local data.
    // Quality 1 and bonus chance 100 carry over.
    table.request(40362, MAKE(ProtocolGearEvolve, 1), {1})
        .succeeds({gold(7)}, "gold=7 gear1=20/1/100")
        .fails(20013, {gold(7)}, "gold=7");
}

void addGemMessages(Table& table) {
    // Relation, refresh cost, time to refresh, then a list of one offer. It replaces the whole
    // shop, so offers 10 and 11 from the reset model go.
    const Wire shop = fields({5, 6, i64(600), 1, offer(12, false)});
    // The leading space lets this text follow a stock such as "gold=7" directly.
    const std::string newShop = " relation=5 refreshCost=6 refreshIn=600 offer10=gone offer11=gone offer12=0";

    table.request(40551, MAKE(ProtocolGemMerge, 5101), {5101})
        .telling(GETTERS(ProtocolGemMerge, idOf(m.getNextLevelItem()), m.getRewardArray()))
        .succeeds({5101, 1, 5102, 2}, "item5101=1 item5102=2", "5102 1")
        .fails(20013, {5101, 1, 5102, 2}, "item5101=1 item5102=2");
    // No item follows 5104, so idOf gives -1 and the reward list stays empty.
    table.request(40551, MAKE(ProtocolGemMerge, 5104), {5104})
        .telling(GETTERS(ProtocolGemMerge, idOf(m.getNextLevelItem()), m.getRewardArray()))
        .fails(20011, {}, "", "-1 0");
    table.request(40552, MAKE(ProtocolGemShopQuery)).succeeds({gold(7), shop}, "gold=7" + newShop);
    // The argument is a position, not an offer id: 1 means the second offer, number 11. After the
    // relation comes a flag. With 0 the bought offer is marked locally; with 1 a new list follows
    // and replaces the old one. The failures carry the state of offer 11 instead.
    table.request(40553, MAKE(ProtocolGemShopPurchase, 1), {1})
        .succeeds({gold(7), 5001, 2, 5, 0}, "gold=7 item5001=2 relation=5 offer11=1")
        .succeeds({gold(7), 5001, 2, 5, 1, 2, offer(10, false), offer(12, false)},
                  "gold=7 item5001=2 relation=5 offer11=gone offer12=0")
        .fails(20019, {gold(7), 5001, 2, 5, offer(11, true)}, "gold=7 item5001=2 relation=5 offer11=1")
        .fails(20013, {gold(7), 5001, 2, 5, offer(11, false)}, "gold=7 item5001=2 relation=5");
    // Position 2 is past the two offers, so the item and the gold arrive but no offer is marked.
    table.request(40553, MAKE(ProtocolGemShopPurchase, 2), {2})
        .succeeds({gold(7), 5001, 2, 5, 0}, "gold=7 item5001=2 relation=5");
    table.request(40554, MAKE(ProtocolGemShopRefresh))
        .succeeds({gold(7), food(8), shop}, "gold=7 food=8" + newShop)
        .fails(20013, {gold(7)}, "gold=7");
}

void addCampaignMessages(Table& table) {
    // Campaign 1 differs from the login record only in its middle number, which the snapshot does
    // not note. Campaign 2 is new, so both its entries appear.
    table.request(40451, MAKE(ProtocolQueryCampaignData)).succeeds({2, 1, 3, 1, 2, 0, 0}, "chest2=-1 levels2=0");
    table.request(40452, MAKE(ProtocolQueryLevelData, given().self->getCampaignData(1)), {1})
        .succeeds({energy(7), 1, 1, 3, 1, 1, 2, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "energy=7 chest1=1 levels1=6");
    table.request(40453, MAKE(ProtocolQueryDropLevelData)).succeeds();
    // The reply is empty. The count of the level handed to the message falls from 2 to 0 locally.
    table.request(40454, MAKE(ProtocolLevelDataReset, given().level), {101}).succeeds({}, "clears=0");
    // The request holds the level, the number of troops and then an id and amount for each, so a
    // troop with amount 0 is sent as well. On success a new run with morale 40 takes the place of
    // the one with 30. Failure 20014 sets the clear count to 5, a number that the reply does not
    // contain, and 20009 brings a troop record in place of the energy.
    table.request(40455, MAKE(ProtocolLevelAttack, given().level, given().troops), {101, 2, 201, 12, 301, 0})
        .telling(GETTERS(ProtocolLevelAttack, m.getLevelData(), m.getTroopData()))
        .succeeds({energy(7), run(40)}, "energy=7 run=101/0/40/0/some/none", "some none")
        .fails(20013, {energy(7)}, "energy=7")
        .fails(20014, {energy(7)}, "energy=7 clears=5")
        .fails(20009, {201, 201, 3, 5, 0}, "troop201=3/5/0", "some some");
    // The first two numbers are the morale 30 of the reset run and its negative. Old level and
    // skill points must be noted before the hero is updated: going from level 3 to 4 tells "1 3
    // 2". The 20019 reply lists one item and one craft before the hero, and there the gain stays
    // 0.
    table.request(40456, reportWithLoot, {i64(30), i64(-30), 0, i64(0), 3, 3, 10, 2, 2, 100, 4, 1, 800001, 9})
        .telling(GETTERS(ProtocolLevelAttackResult, m.getExpGain(), m.getIsLevelUp(), m.getLevelOld(),
                         m.getSkillPointlOld()))
        .succeeds({i64(90), goldNotices(8), heroProgress(4, 1, 3)}, "gold=8 level=4 exp=1 points=3", "90 1 3 2")
        .fails(20019, {1, chips(7), 1, 10, 9, heroProgress(3, 11, 2)}, "item100=7 craft10=9 exp=11", "0 0 3 2");
    // Two rewards of item 100 show up as one entry in the new run. Every failure ends in the
    // hero's progress, but what precedes it depends on the code: energy for 20013, energy and item
    // for 20014, the item alone for 20010. A level gained is told even on failure, as 20013 shows.
    table.request(40457, MAKE(ProtocolLevelAutoRun, given().level), {101})
        .telling(GETTERS(ProtocolLevelAutoRun, m.getExpGain(), m.getIsLevelUp(), m.getLevelOld()))
        .succeeds({3800, 1, 3, energy(7), i64(90), goldNotices(8), 2, 2, 100, 5, 2, 100, 6, heroProgress(3, 11, 2)},
                  "item3800=1 clears=3 energy=7 gold=8 run=101/0/0/1/none/none exp=11", "90 0 3")
        .fails(20013, {energy(7), heroProgress(4, 10, 2)}, "energy=7 level=4", "0 1 3")
        .fails(20014, {energy(7), 3800, 1, heroProgress(3, 11, 2)}, "clears=5 energy=7 item3800=1 exp=11")
        .fails(20010, {3800, 0, heroProgress(3, 11, 2)}, "item3800=0 exp=11");
    // A success sets the chest to 0. Failure 20019 has no body, and the chest is set to 2 locally.
    table.request(40458, MAKE(ProtocolClaimCampaignReward, 1), {1})
        .telling(GETTERS(ProtocolClaimCampaignReward, m.getRewardArray(), m.getNoticeGroup()))
        .succeeds({rewards(), goldNotices(8), 0}, "gold=8 chest1=0", "1 some")
        .fails(20019, {}, "chest1=2", "0 none");
    // The player has no campaign 99, so the gold is booked and no chest changes.
    table.request(40458, MAKE(ProtocolClaimCampaignReward, 99), {99})
        .succeeds({rewards(), goldNotices(8), 0}, "gold=8")
        .fails(20019, {}, "");
}

void addQuestMessages(Table& table) {
    // Told apart by their progress; the second and the fourth are complete.
    const Wire quests = fields({4, 0, 8, 0, i64(1), 0, 8, 1, i64(2), 0, 8, 0, i64(3), 0, 8, 1, i64(4)});
    const Wire events = fields({1, 1, 1, i64(0), i64(30), i64(0), 0});

    table.request(40801, MAKE(ProtocolQuestQuery))
        .telling(GETTERS(ProtocolQuestQuery, progressOf(m.getQuestDataArray())))
        .succeeds({quests}, "", "2413");
    // The flag asks for a fresh quest list. With true the request ends in 1 and both replies carry
    // the quests, which come out with the complete ones first and the order otherwise kept:
    // "2413".
    table.request(40802, MAKE(ProtocolQuestComplete, quest(8), true), {0, 1})
        .telling(GETTERS(ProtocolQuestComplete, m.getRewardArray(), progressOf(m.getQuestDataArray())))
        .succeeds({rewards(), goldNotices(8), 0, 2, quests}, "gold=8 quests=2", "1 2413")
        .fails(20013, {0, 2, quests}, "quests=2", "0 2413");
    // With false the replies stop after the two counters. Quest 9999 has no definition, hence the
    // -1 in the request.
    table.request(40802, MAKE(ProtocolQuestComplete, quest(9999), false), {-1, 0})
        .succeeds({rewards(), goldNotices(8), 0, 2}, "gold=8 quests=2")
        .fails(20013, {0, 2}, "quests=2");
    // The reply holds no counters, yet the mark for a new event that the login record sets is
    // cleared.
    table.request(40803, MAKE(ProtocolEventQuery))
        .telling(GETTERS(ProtocolEventQuery, idOf(m.getEventDataArray().front()->getEvent())))
        .succeeds({events}, "events=0/0", "1");
    table.request(40804, MAKE(ProtocolEventReward, 1), {1})
        .telling(GETTERS(ProtocolEventReward, m.getRewardArray(), idOf(m.getEventDataArray().front()->getEvent())))
        .succeeds({rewards(), goldNotices(8), 2, 0, events}, "gold=8 events=2/0", "1 1")
        .fails(20013, {2, 0, events}, "events=2/0", "0 1");
    table.request(40805, MAKE(ProtocolRandomEventQuery, makeRef<EventData>(event(3))), {3})
        .telling(GETTERS(ProtocolRandomEventQuery, idOf(m.getRandomEventData()->getEvent()),
                         m.getRandomEventData()->getProgress()))
        .succeeds({i64(15), 1, 0, 2, i64(10), i64(20), rewards(), rewards()}, "", "3 15");
    // The event decides how the ranking is read: event 3 ranks players and event 5 alliances. The
    // dynamic_cast gives null for the wrong type, so "some" shows that the right one was made.
    table.request(40806, MAKE(ProtocolRandomEventRankQuery, event(3)), {3})
        .telling(GETTERS(ProtocolRandomEventRankQuery, dynamic_cast<Player*>(m.getRankArray().at(0).get())))
        .succeeds({1, i64(15), summary(8, "Bo"), rewards()}, "", "some");
    table.request(40806, MAKE(ProtocolRandomEventRankQuery, event(5)), {5})
        .telling(GETTERS(ProtocolRandomEventRankQuery, dynamic_cast<Alliance*>(m.getRankArray().at(0).get())))
        .succeeds({1, i64(15), allianceListEntry(), rewards()}, "", "some");
    // The count claims two billion entries with no bytes behind it. Reading must stop at the end
    // of the data and leave the list empty, rather than make room for the count.
    table.request(40806, MAKE(ProtocolRandomEventRankQuery, event(1)), {1})
        .telling(GETTERS(ProtocolRandomEventRankQuery, m.getRankArray()))
        .succeeds({2'000'000'000}, "", "0");
    table.request(40807, MAKE(ProtocolGlobalEventRankQuery))
        .telling(GETTERS(ProtocolGlobalEventRankQuery, m.getRankArray()))
        .succeeds({i64(15), 1, summary(8, "Bo"), i64(99)}, "globalScore=15", "1");
}

} // namespace

// The only function here visible to other files. A new group of rows takes effect only once it is
// called from here.
void addHeroRows(Table& table) {
    addGearMessages(table);
    addGemMessages(table);
    addCampaignMessages(table);
    addQuestMessages(table);
}

} // namespace sample
