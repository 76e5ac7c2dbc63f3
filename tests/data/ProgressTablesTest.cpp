/*
 * Builds tables of a few records from XML strings, feeds hand-written bytes to the decoders and
 * compares the answers. Tables, player and accounts are singletons, so a test loads a table before
 * asking it anything, and a later load or sign-in changes the answers of the same instance. Event
 * texts also depend on the virtual clock, which the tests move forward by hand, so the order of
 * checks within a test matters.
 */
#include "SmallTables.h"
#include "data/city/Research.h"
#include "data/player/Reward.h"
#include "data/progress/DailyReward.h"
#include "data/progress/EventData.h"
#include "data/progress/FeatureUnlock.h"
#include "data/progress/Quest.h"
#include "data/settings/AccountCache.h"
#include "data/settings/PlatformParam.h"
#include "engine/core/Clock.h"
#include "support/Sandbox.h"
#include "support/Wire.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

constexpr int kScreen = 400000;
// SetUp() loads this id as a gem and kGem + 1 as a currency item, so that a gem tip can be tried
// on an item of the wrong type.
constexpr int kGem = 30;

std::string gate(BuildingId id, int level, const char* feature) {
    return formatText(
        "<feature_unlock_level building_id='%d' level='%d'><feature_unlock image='' name='' feature='%s'/>"
        "</feature_unlock_level>",
        static_cast<int>(id), level, feature);
}

std::string tips(int id, const char* requirement, int param, int subParam = 0) {
    return formatText("<feature_tip_group id='%d' layer_id='%d' requirement_type='%s' param='%d' sub_param='%d'/>", id,
                      kScreen, requirement, param, subParam);
}

std::string quest(int id, const char* type, int64_t param, int64_t subParam) {
    return formatText("<quest id='%d' type='%s' param='%d' sub_param='%d' duration='0'/>", id, type, param, subParam);
}

std::string questGroup(const char* type, const std::string& quests) {
    return formatText("<quest_group type='%s' image=''>%s</quest_group>", type, quests);
}

std::string event(int id, const char* type, const char* loginType = "all", const char* platform = "all") {
    return formatText("<event id='%d' type='%s' name_res_id='' image='' param='0' sub_param='0' duration='0' "
                      "login_type='%s' platform='%s'/>",
                      id, type, loginType, platform);
}

/// Shown a second from now; begins a second later, runs for five and lingers for two.
std::string globalEvent(const std::string& children) {
    // Only time_preview is a point in time; the others are lengths, each counted from the end of
    // the one before. From the start of the clock: shown at 1 s, begun at 2 s, over at 7 s, gone
    // at 9 s.
    return formatText(
        "<global_event id='1' time_preview='%d' time_begin='1000' time_end='5000' time_disappear='2000'>%s"
        "</global_event>",
        sandbox::kStartMillis + 1000, children);
}

// The kind of event decides which numbers count: a gold card works with done and param as days, a
// random event with last as milliseconds.
Wire progress(int eventId, bool hasReward = false, int64_t done = 0, int64_t param = 0, int64_t last = 0) {
    return Wire().i32({eventId, hasReward}).i64(done).i64(param).i64(last);
}

std::vector<Ref<EventData>> eventList(const Wire& bytes) {
    std::vector<Ref<EventData>> list;
    EventData::decodeAndSort(list, bytes.buffer());
    return list;
}

std::vector<int> eventIds(const Wire& bytes) {
    std::vector<int> ids;
    // An entry whose id is missing from the event table has no event; -1 keeps its place in the
    // order visible.
    for (const EventData* entry : eventList(bytes)) ids.push_back(entry->getEvent() ? entry->getEvent()->getId() : -1);
    return ids;
}

std::string progressText(const Wire& bytes) {
    EventData entry;
    entry.decode(bytes.buffer());
    return entry.getProgressText();
}

class Features : public testing::Test {
protected:
    // The buildings must be loaded before setBuildingLevel() looks them up. The new player owns
    // none, so a level requirement stays unmet until a test sets a level.
    void SetUp() override {
        small::texts({{"keep", "Keep"}, {"need_building_level_to_continue", "Needs %s level %d"}});
        small::loadBuildings(small::building(BuildingId::Stronghold, "keep")
                             + small::building(BuildingId::Farm, "keep"));
        small::loadItems(small::item(kGem, "gem", "troop_attack") + small::item(kGem + 1));
        small::signIn();
    }

    static void load(const std::string& children) {
        // ASSERT_TRUE leaves only this function, so the calling test goes on after a failed load.
        ASSERT_TRUE(small::load<FeatureUnlockCache>(
            children, "share_stronghold_level='1' rate_stronghold_level='4' bind_account_stronghold_level='3'"));
    }

    static Account* chooseAccount() {
        AccountCache::getInstance()->setCurrentAccount(makeRef<Account>(1, "ada"));
        return AccountCache::getInstance()->getCurrentAccount();
    }

    // The group comes first here, unlike in the table's method, so that param can be left out
    // where the answer does not depend on it.
    bool isDue(int groupId, int param = -1) const { return table->shouldShowFeatureTipGroup(kScreen, param, groupId); }

    const FeatureUnlockCache* table = FeatureUnlockCache::getInstance();
};

} // namespace

TEST_F(Features, TheFirstLevelThatListsAFeatureDecides) {
    load(gate(BuildingId::Stronghold, 5, "lair") + gate(BuildingId::Farm, 1, "lair"));
    // This meets the Farm's entry, yet Lair stays locked: the Stronghold's entry stands first in
    // the table and it alone counts.
    small::setBuildingLevel(BuildingId::Farm, 1);
    EXPECT_FALSE(table->isUnlocked(Feature::Lair));
    EXPECT_EQ(table->getLockedText(Feature::Lair), "Needs Keep level 5");
    small::setBuildingLevel(BuildingId::Stronghold, 5);
    EXPECT_TRUE(table->isUnlocked(Feature::Lair));

    // Rally is listed under no level, which leaves it unlocked with nothing to explain.
    EXPECT_TRUE(table->isUnlocked(Feature::Rally));
    EXPECT_EQ(table->getLockedText(Feature::Rally), "");
    EXPECT_NE(table->getLevel(BuildingId::Stronghold, 5), nullptr);
    EXPECT_EQ(table->getLevel(BuildingId::Stronghold, 1), nullptr);
}

TEST_F(Features, TipsFallDueByTheirRequirementAndOnlyOnce) {
    // For a building tip, param is the building and sub_param its level: group 1 waits for
    // building 4, the Farm, to stand at 3. Group 5 carries the -1 that isDue() passes by default,
    // so only its unknown type keeps it from being due.
    load(tips(1, "building", 4, 3) + tips(2, "item", 7) + tips(3, "gem", kGem) + tips(4, "gem", kGem + 1)
         + tips(5, "moon", -1) + tips(6, "first_time", 0));
    EXPECT_FALSE(isDue(1, 4));
    small::setBuildingLevel(BuildingId::Farm, 3);
    EXPECT_TRUE(isDue(1, 4));
    EXPECT_FALSE(isDue(1, 0));
    small::setBuildingLevel(BuildingId::Farm, 4);
    EXPECT_FALSE(isDue(1, 4)) << "the level must match exactly";
    EXPECT_TRUE(isDue(2, 7));
    EXPECT_TRUE(isDue(3, kGem));
    EXPECT_FALSE(isDue(4, kGem + 1));
    EXPECT_FALSE(isDue(5));

    EXPECT_EQ(table->getFeatureTipGroupByLayerId(kScreen + 1, 7), nullptr);
    // Groups 2 and 6 are both due for param 7, and the first in the table is returned. Once the
    // account has noted group 2 as shown, the same question gives 6.
    EXPECT_EQ(table->getFeatureTipGroupByLayerId(kScreen, 7)->getId(), 2);
    chooseAccount()->addFeatureTipGroupShown(2);
    EXPECT_EQ(table->getFeatureTipGroupByLayerId(kScreen, 7)->getId(), 6);
    EXPECT_TRUE(table->getFeatureTipGroup(2)->shouldShow(kScreen, 7, false));
}

TEST_F(Features, AQuestTipIsDueWhileThatMainQuestIsOpen) {
    ASSERT_TRUE(
        small::load<QuestGroupCache>(questGroup("misc", quest(8, "harvest", 1, 0) + quest(9, "harvest", 1, 0))));
    load(tips(1, "quest", 7, 8));
    EXPECT_FALSE(isDue(1));
    // Rows hold quest id, completion flag and expected result. The tip names quest 8 under type 7,
    // so only the open quest 8 makes it due; 99 is not even in the table.
    for (const auto [questId, isComplete, due] : {std::array{8, 0, 1}, {8, 1, 0}, {9, 0, 0}, {99, 0, 0}}) {
        Player::getInstance()->decodeQuestStatus(Wire().i32({1, 7, questId, isComplete}).i64(0).i32(0).buffer());
        EXPECT_EQ(isDue(1), due == 1) << questId;
    }
}

TEST_F(Features, ThePromptsNeedALevelAnAccountAndSomethingToAskFor) {
    // No tip group is loaded: the prompts depend on the root attributes that load() adds.
    load("");
    small::load<PlatformParamCache>(small::platform("all", "all", ""));
    small::setBuildingLevel(BuildingId::Stronghold, 4);
    EXPECT_FALSE(isDue(TipGroupId::BindAccount)) << "there is no account to remember it";

    Account* account = chooseAccount();
    EXPECT_TRUE(isDue(TipGroupId::BindAccount));
    EXPECT_FALSE(isDue(TipGroupId::RateGame)) << "there is no rating page";
    small::load<PlatformParamCache>(small::platform("all", "all", "https://example.com/rate"));
    EXPECT_TRUE(isDue(TipGroupId::RateGame));

    // Level 3 is too low for rating, which needs 4, but enough for binding. The two BindAccount
    // checks that follow therefore fail for their own reasons: a binding on record, then a prompt
    // already shown.
    small::setBuildingLevel(BuildingId::Stronghold, 3);
    EXPECT_FALSE(isDue(TipGroupId::RateGame));
    Player::getInstance()->setEmailBindTimes(1);
    EXPECT_FALSE(isDue(TipGroupId::BindAccount));
    Player::getInstance()->setEmailBindTimes(0);
    account->addFeatureTipGroupShown(TipGroupId::BindAccount);
    EXPECT_FALSE(isDue(TipGroupId::BindAccount));
}

TEST(Events, TheListStandsInDisplayOrder) {
    ASSERT_TRUE(small::load<EventCache>(event(1, "gold_card") + event(2, "note") + event(3, "random_self")
                                        + event(4, "random_alliance") + event(5, "note", "all", "ios")
                                        + event(6, "note", "z") + event(7, "note", "n", "android") + globalEvent("")
                                        + globalEvent(event(8, "global"))));
    // The zeros are the counts of two successive lists, so whatever appears comes from the table.
    // Note 5 drops out by platform, note 6 by login type, and global event 8 is not shown for
    // another second.
    EXPECT_THAT(eventIds(Wire().i32({0, 0})), ElementsAre(2, 7));

    advanceVirtualClock(1s);
    const Wire three = Wire().i32(3).add(progress(3)).add(progress(99)).add(progress(1, true));
    // Entry 4 arrives last, in the second list, but goes before 3, and the unknown 99 goes to the
    // end. Global event 8 has reached its preview time.
    EXPECT_THAT(eventIds(Wire(three).i32(1).add(progress(4))), ElementsAre(1, 8, 2, 7, 4, 3, -1));
    // The second count promises an entry that never comes, and the list then lacks even the
    // table's own notes.
    EXPECT_THAT(eventIds(Wire(three).i32(1)), ElementsAre()) << "cut short";
}

TEST(Events, EachKindCountsDownInItsOwnWay) {
    small::texts({{"day_remain", "%d days"},
                  {"remain", "Left"},
                  {"cooldown", "Rest"},
                  {"waiting", "Soon"},
                  {"already_end", "Over"}});
    ASSERT_TRUE(small::load<EventCache>(event(1, "gold_card") + event(3, "random_self") + event(4, "global")
                                        + globalEvent(event(8, "global"))));
    EXPECT_EQ(progressText(progress(1, false, 12, 30)), "18 days");
    EXPECT_EQ(progressText(progress(1, true, 12, 30)), "");
    EXPECT_EQ(progressText(progress(3, false, 0, 0, 61'000)), "Left:00:01:01");
    // param 1 turns the label from Left to Rest, and a negative time is shown as zero.
    EXPECT_EQ(progressText(progress(3, false, 0, 1, -5000)), "Rest:00:00:00");
    EXPECT_EQ(progressText(progress(4)), "") << "a global event without times";
    EXPECT_EQ(progressText(progress(99)), "");

    advanceVirtualClock(1s);
    // The entry is kept while the clock moves, because its text is worked out from the current
    // time at each call.
    const Ref<EventData> global = eventList(Wire().i32({0, 0})).at(0);
    EXPECT_EQ(global->getProgressText(), "Soon:00:00:01");
    advanceVirtualClock(1s);
    EXPECT_EQ(global->getProgressText(), "Left:00:00:05");
    advanceVirtualClock(5s);
    EXPECT_EQ(global->getProgressText(), "Over");
    advanceVirtualClock(2s);
    EXPECT_THAT(eventIds(Wire().i32({0, 0})), ElementsAre());

    EventCache::getInstance()->unload();
    EXPECT_EQ(global->getProgressText(), "") << "the entry outlives its table";
}

TEST(Events, ARandomEventHasARewardListForEachScore) {
    // Two types, 0 and 5, then two scores. The reward lists follow without a count of their own,
    // one for each score: an empty one for 100, and one with a single reward of 50 gold for 900.
    const auto buffer =
        Wire().i64(70).i32({2, 0, 5}).i32(2).i64(100).i64(900).i32(0).i32({1, 1, Status::Gold}).i64(50).buffer();
    RandomEventData detail;
    detail.decode(buffer);
    EXPECT_FALSE(buffer->isBad());
    EXPECT_EQ(buffer->getRemaining(), 0u);
    EXPECT_THAT(detail.getTypeArray(), ElementsAre(0, 5));
    EXPECT_THAT(detail.getScores(), ElementsAre(100, 900));
    EXPECT_THAT(detail.getRewardListArray(), ElementsAre(testing::IsEmpty(), testing::SizeIs(1)));
}

TEST(DailyRewards, FollowTheSuccessiveDaysToTheEndOfTheList) {
    ASSERT_TRUE(small::load<DailyRewardCache>(R"(<reward type="resource" status="gold" amount="1"/><reward type="hug"/>
        <reward type="resource" status="gold" amount="2"/>)",
                                              "unlock_level='2'"));
    Player* player = small::signIn();
    // The reward of unknown type is passed over and uses up no day, so day 2 gives the second gold
    // reward. Days 0 and 3 have no reward, which the 0 stands for.
    for (const auto [day, gold] : {std::array{0, 0}, {1, 1}, {2, 2}, {3, 0}}) {
        player->setSuccessiveLoginTimes(day);
        const Reward* reward = DailyRewardCache::getInstance()->getDailyReward();
        EXPECT_EQ(reward ? reward->getDisplayAmount() : 0, gold);
    }
}

TEST(Quests, DescribeTheirTaskAndKnowTheirTarget) {
    small::texts({{"farm", "Farm"},
                  {"farmer", "farmers"},
                  {"ring", "ring"},
                  {"ploughs", "Ploughs"},
                  {"quest_build_first_level", "Build a %s"},
                  {"quest_build_level", "Raise the %s to %lld"},
                  {"quest_research_single_level", "Research %s"},
                  {"quest_research", "Research %s to %d"},
                  {"quest_train_troop", "Train %lld %s"},
                  {"quest_assign_worker", "Hire %d %s"},
                  {"quest_use_gear", "Wear a %s"},
                  {"quest_harvest", "Harvest %d"}});
    small::loadBuildings(small::building(BuildingId::Farm, "farm"));
    small::load<ResearchCache>(
        "<research id='7' name_res_id='ploughs' image=''><research_level level='1' duration='0'/></research>");

    // The target comes from sub_param, except for harvest, which takes it from param and needs 64
    // bits. Research 8 and troop 999 are not loaded, so their names come out empty and leave the
    // odd blanks in the text. An unknown type still loads, with no text and a target of 0.
    const struct {
        const char* type;
        int64_t param, subParam, target;
        const char* text;
    } cases[] = {
        {"building_level_up", 4, 1, 1, "Build a Farm"},
        {"building_level_up", 4, 5, 5, "Raise the Farm to 5"},
        {"research_level_up", 7, 1, 1, "Research Ploughs"},
        {"research_level_up", 8, 2, 2, "Research  to 2"},
        {"train_troop", 999, 50, 50, "Train 50 "},
        {"assign_worker", 4, 3, 3, "Hire 3 farmers"},
        {"use_gear", 5, 1, 1, "Wear a ring"},
        {"harvest", 5'000'000'000, 0, 5'000'000'000, "Harvest 5000000000"},
        {"juggle", 3, 3, 0, ""},
    };
    const QuestGroupCache* table = QuestGroupCache::getInstance();
    for (const auto& each : cases) {
        ASSERT_TRUE(small::load<QuestGroupCache>(questGroup("misc", quest(1, each.type, each.param, each.subParam))));
        // Looked up again after each load, since every case reuses quest id 1.
        const Quest* loaded = table->getQuest(QuestGroupType::Misc, 1);
        EXPECT_EQ(loaded->getDescription(), each.text);
        EXPECT_EQ(loaded->getProgressMax(), each.target) << each.type;
    }
    EXPECT_EQ(table->getQuest(QuestGroupType::Lair, 1), nullptr);
}
