/*
 * Feeds hand-built messages to Alliance and its gifts and checks what the getters then answer. The
 * helpers write values in the order the decoders read them, so a decoder whose field order changes
 * needs the same change here. The fixture loads the tables and signs a player in before a test
 * body runs, since member order and gift names rest on them. Some tests decode twice into the same
 * object: a whole message replaces the older state, a shortened one leaves it alone.
 */
#include "data/social/Alliance.h"
#include "RecordSamples.h"
#include "data/social/ReligionData.h"
#include "data/worldmap/TroopArmy.h"

namespace {

using namespace samples;
using testing::ElementsAre;

Wire members(std::initializer_list<int64_t> ids, int64_t leader, std::initializer_list<int64_t> chancellors) {
    Wire wire = Wire().i32(std::ssize(ids));
    // Apart from the id, the members are written alike, so the expected order can come only from
    // ids, positions, the signed-in player and the ranks sent after the list.
    for (const int64_t id : ids) wire.add(summary(id, "member")).i64(0).i64(-1).i64(100);
    wire.i64(leader).i32(std::ssize(chancellors));
    for (const int64_t id : chancellors) wire.i64(id);
    return wire;
}

Wire header(int level) {
    // The 99 lies above the highest portrait, and LimitsFollowTheLevel expects it to come back as
    // 7.
    return Wire().i64(900).i32(99).str("Owls").str("We fly").i32({6, level}).i64(250).i32(1).i64(5000);
}

std::vector<int64_t> idsOf(const std::vector<Ref<Player>>& players) {
    std::vector<int64_t> ids;
    for (const Player* player : players) ids.push_back(player->getID());
    return ids;
}

class Alliances : public testing::Test {
protected:
    void SetUp() override {
        loadTablesWithTexts(
            {{"quality_2", "Fine"}, {"alliance_gift", "Gift"}, {"level", "Level"}, {"religion_tip_3", "The east"}});
        signInAs(kSelf);
    }

    // Built with the fixture, so before SetUp loads the tables, and anew for each test, so no
    // alliance state passes from one test to the next.
    const Ref<Alliance> alliance = makeRef<Alliance>();
};

TEST_F(Alliances, MembersAppearOnceInOrderHoweverOftenTheyAreRead) {
    decodeAll(alliance, &Alliance::decodeHeader, header(2));
    decodeAll(alliance, &Alliance::decodeMember, members({1, 2, 3, 4, kSelf, 5}, 4, {4, 2, kSelf, 3, 88, 2}));
    // The signed-in player leads, then leader 4, then the other chancellors, then the rest as
    // sent. 3 stands before 2 although both lists send 2 first.
    EXPECT_THAT(idsOf(alliance->getMemberArray()), ElementsAre(kSelf, 4, 3, 2, 1, 5));
    // 88 is no member and the second 2 is a repeat, so six ids shrink to four in the order sent.
    EXPECT_THAT(idsOf(alliance->getChancellorArray()), ElementsAre(4, 2, kSelf, 3));
    EXPECT_TRUE(alliance->isPlayerChancelor());
    EXPECT_EQ(alliance->getMember(5)->getAllianceName(), "Owls");

    // Leader 4 is no longer among the members. Once the whole list is read, the id finds nobody
    // and the leader becomes null.
    const Wire afterTheLeaderLeft = members({1, 2, kSelf, 5}, 4, {5});
    forEveryCut(afterTheLeaderLeft, [&](YkSocketBuffer* buffer) { alliance->decodeMember(buffer); });
    EXPECT_EQ(alliance->getLeader(), alliance->getMember(4)) << "a cut list changes nothing";

    decodeAll(alliance, &Alliance::decodeMember, afterTheLeaderLeft);
    EXPECT_THAT(idsOf(alliance->getMemberArray()), ElementsAre(kSelf, 5, 1, 2));
    EXPECT_EQ(alliance->getLeader(), nullptr);
    EXPECT_FALSE(alliance->isPlayerChancelor());
}

TEST_F(Alliances, LimitsFollowTheLevel) {
    // Member room is 6 + 2 x level, so level 2 gives 10 and level 9 gives 24. The experience limit
    // is -1 at level 5 and 0 at levels 0 and 9.
    for (const auto [level, expMax, memberMax] : {std::array{2, 3000, 10}, {5, -1, 16}, {0, 0, 6}, {9, 0, 24}}) {
        decodeAll(alliance, &Alliance::decodeHeader, header(level));
        EXPECT_EQ(alliance->getExpMax(), expMax) << level;
        EXPECT_EQ(alliance->getMemberMax(), memberMax) << level;
    }
    EXPECT_EQ(alliance->getPortraitId(), 7) << "the highest there is";
}

TEST_F(Alliances, AListEntryHasALeaderOnlyBehindItsFlag) {
    const Wire start = Wire().i64(900).i32(1).str("Owls").i32(3);
    const Wire end = Wire().i32({12, 1}).i64(5000);
    decodeAll(alliance, &Alliance::decodeList, Wire(start).i32(1).add(summary(4, "Dee")).add(end));
    EXPECT_EQ(alliance->getLeader()->getNickName(), "Dee");
    EXPECT_EQ(alliance->getRecruitType(), RecruitType::Application);

    // The flag is now 0 and no summary follows it, so Dee from the message before must be dropped.
    const Wire ranked = Wire().i64(77).add(start).i32(0).add(end).i32(1).add(resourceReward(Status::Gold, 5));
    decodeAll(alliance, &Alliance::decodeRandomEvent, ranked);
    EXPECT_EQ(alliance->getLeader(), nullptr);
    EXPECT_EQ(alliance->getRandomEventProgress(), 77);
    EXPECT_EQ(alliance->getRandomEventRewardArray().size(), 1u);
}

TEST_F(Alliances, TheCountsBecomeThePlayersBadgeUnlessTheyAreCut) {
    // 1, 2 and 4 add up to 7 only if each is counted once. A cut message of nines applied in part
    // would change that sum.
    decodeAll(alliance, &Alliance::decodeStatus, Wire().i32({1, 2, 4}));
    forEveryCut(Wire().i32({9, 9, 9}), [&](YkSocketBuffer* buffer) { alliance->decodeStatus(buffer); });
    EXPECT_EQ(Player::getInstance()->getUnhandledAllianceAffairCount(), 7);
}

TEST_F(Alliances, OnlyUnclaimedGiftsAreListed) {
    const auto gift = [](int id, bool isClaimed) {
        return Wire().i32(id).str("Ann").i32({2, 3}).i64(1000).i32(isClaimed);
    };
    decodeAll(alliance, &Alliance::decodeGift,
              Wire().i32(2).i64(10).i32(3).add(gift(1, false)).add(gift(2, true)).add(gift(3, false)));
    ASSERT_EQ(alliance->getGiftArray().size(), 2u);
    EXPECT_EQ(alliance->getGiftArray()[1]->getId(), 3);
    // Quality 2 gives "Fine", followed by the gift text, a space, the level text and the level 3.
    EXPECT_EQ(alliance->getGiftArray()[1]->getName(), "FineGift Level:3");
    EXPECT_EQ(alliance->getGiftExpMax(), 10 * 8 * 8 * 2);
}

TEST_F(Alliances, AGiftOfAQualityWithoutATextIsNamedWithoutComplaint) {
    const auto gift = makeRef<AllianceGift>();
    decodeAll(gift, &AllianceGift::decode, Wire().i32(1).str("Ann").i32({99, 3}).i64(1000).i32(0));
    EXPECT_EQ(gift->getName(), "Gift Level:3");
    // A missing item text is logged elsewhere, so the gift has to look up its quality in a way
    // that stays silent.
    EXPECT_FALSE(sandbox::logged("quality_99"));
}

TEST_F(Alliances, AGuardiansRegionNamesItsPictureAndItsTip) {
    ReligionData region;
    region.setRegionId(3);
    EXPECT_EQ(region.getImageName(), "bg_religion_3.png");
    EXPECT_EQ(region.getTip(), "The east");
}

TEST_F(Alliances, TheWarPageListsTheWonderThenDefenceThenAttack) {
    const Wire army = Wire().i32({0, 50, 4, 0}).add(march(1, 3, 2));
    decodeAll(alliance, &Alliance::decodeWar,
              Wire().i32({1, 1}).add(army).i32(1).add(summary(5, "Eve")).i32(1).add(army));
    const auto& rallies = alliance->getRallyArray();
    ASSERT_EQ(rallies.size(), 3u);
    EXPECT_EQ(rallies[0]->getStatus(), ArmyStatus::DefendingWonder);
    EXPECT_EQ(rallies[1]->getTargetPlayer()->getNickName(), "Eve");
    EXPECT_FALSE(rallies[1]->getIsOffensive());
    EXPECT_TRUE(rallies[2]->getIsOffensive());
}

} // namespace
