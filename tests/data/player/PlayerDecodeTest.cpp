/*
 * Feeds hand-built byte messages to the decoders of Player and NoticeGroup and checks what the
 * player holds afterwards, for whole messages as well as for ones cut short or with a wrong count.
 * A test usually signs in a player from a Login record and then sends updates through feed, which
 * fails if a decoder reports bad data or leaves bytes over. Messages that ought to fail therefore
 * use a buffer of their own. Notices are given no player: they act on whoever is signed in, so
 * signIn has to come before the group is decoded.
 */
#include "TinyGame.h"
#include "data/city/BuildingId.h"
#include "data/hero/Hero.h"
#include "data/items/Gear.h"
#include "data/items/GearData.h"
#include "data/items/GemShopItemData.h"
#include "data/items/Item.h"
#include "data/player/Notice.h"
#include "data/player/Reward.h"
#include "data/player/ServerShutdown.h"
#include "data/social/Chat.h"
#include "data/troops/TroopData.h"
#include "engine/core/Clock.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace tiny {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using PlayerDecode = Test;
using Notices = Test;

// Keeps the order of the pieces, so a single ElementsAre on the result checks sorting as well as
// content.
std::vector<int> idsOf(const std::vector<Ref<GearData>>& pieces) {
    std::vector<int> ids;
    for (const GearData* piece : pieces) ids.push_back(piece->getId());
    return ids;
}

TEST_F(PlayerDecode, EveryFieldOfTheLoginRecordLandsInItsPlace) {
    Login login = Login::veteran();
    login.merchants = 2, login.miners = 3, login.officers = 4;
    login.allianceId = 31;
    login.shutdown = 60'000;
    Player& p = signIn(login);

    EXPECT_EQ(p.getID(), kOwnId);
    // The getters are grouped by return type, since std::vector{...} deduces one element type and
    // does not compile for a mix of int and int64_t. The extra parentheses keep the commas inside
    // the braces from splitting the macro's arguments.
    EXPECT_THAT((std::vector{p.getUserName(), p.getFullNickname(), p.getPassword(), p.getCountry(), p.getFacebookId()}),
                ElementsAre("ada", "Ada[Steward]", "secret", "NO", "fb-1"));
    EXPECT_THAT((std::vector{p.getFood(), p.getSilver(), p.getOre(), p.getMilitia(), p.getGoldDust(), p.getAllianceId(),
                             p.getHealCoolTimeRemain(), server_shutdown::getTimeRemain()}),
                ElementsAre(1000, 900, 300, 40, 77, 31, 9000, 60'000));
    // The last value is worked out: the stronghold allows 30 workers, 10 + 2 + 3 + 4 are employed,
    // and 11 remain.
    EXPECT_THAT((std::vector{p.getPositionRow(), p.getPositionColumn(), p.getFarmer(), p.getMerchant(), p.getMiner(),
                             p.getOfficer(), p.getWorkerAvailable()}),
                ElementsAre(10, 20, 10, 2, 3, 4, 11));
    // Time that passed before the message counts. Stamina is sent as 20 with 15'000 ms and grows
    // every 10'000, giving 21. Energy is 10 with 30'000 ms of a 60'000 ms step, so it stays 10.
    // Chips are 30 plus 120'000 ms at 60 an hour, giving 32.
    EXPECT_THAT((std::vector{p.getEnergy(), p.getStamina(), p.getFinalCasinoChipProduce(), p.getGold(),
                             p.getTroopSize(), p.getTroopSizeUpgradeChance(), p.getGearEssence(), p.getRuneEssence()}),
                ElementsAre(10, 21, 32, 500, 100, 4, 5, 6));
    EXPECT_THAT((std::vector{p.getUnReadMailCount(), p.getUnhandledAllianceAffairCount(),
                             p.getUnhandledAllianceHelpCount(), p.getArmyCount(), p.getAttackLairArmyCount()}),
                ElementsAre(11, 12, 13, 14, 15));
    EXPECT_THAT(
        (std::vector{p.getDailyRewardAvailable(), p.getSuccessiveLoginTimes(), p.getNicknameChangeTimes(),
                     p.getPortraitChangeTimes(), p.getEmailBindTimes(), p.getShareRewardClaimed(), p.getPrisonerCount(),
                     p.getHonor(), p.getQuestCompleteCount(), p.getEventRewardAvailableCount()}),
        ElementsAre(1, 21, 22, 23, 24, 25, 26, 27, 28, 29));
    EXPECT_FALSE(p.getIsGemShopQueried()) << "a flag of 2 is no";
    EXPECT_TRUE(p.getHasEnemyArmy() && p.getHasNewEvent() && p.isPlayerIdBlocked(66));
    EXPECT_EQ(p.getLastAllianceChat(), nullptr);
    EXPECT_EQ(p.getLastKingdomChat()->getText(), "hello");
    EXPECT_EQ(p.getStatus(Status::Exp), 40);
    EXPECT_EQ(p.getStatus(kChip), 50);
    EXPECT_EQ(p.getBuildingLevel(BuildingId::Farm), 1);

    // 45 seconds leave 15'000 of the shutdown's 60'000 ms, while the 9000 ms heal cool-down has
    // run out and stops at 0 instead of going negative.
    advanceVirtualClock(45s);
    EXPECT_EQ(server_shutdown::getTimeRemain(), 15'000);
    EXPECT_EQ(p.getHealCoolTimeRemain(), 0);
}

TEST_F(PlayerDecode, TheUserNameFollowsTheFirstHash) {
    EXPECT_EQ(signIn({.account = "a#b#c"}).getUserName(), "b#c");
    EXPECT_EQ(signIn({.account = "abc"}).getUserName(), "");
}

// The loop ends one byte short of the whole record, so each prefix lacks something. The longer
// ones already contain the shutdown time, hence the last check: the announcement has to wait until
// the entire record has been read.
TEST_F(PlayerDecode, ALoginRecordCutAnywhereIsBadAndAnnouncesNoShutdown) {
    Login login = Login::veteran();
    login.shutdown = 60'000;
    const std::string whole = login.wire().bytes();
    for (size_t length = 0; length < whole.size(); ++length) {
        const auto buffer = makeRef<YkSocketBuffer>(whole.substr(0, length));
        makeRef<Player>()->decode(buffer);
        ASSERT_TRUE(buffer->isBad()) << length;
    }
    EXPECT_EQ(server_shutdown::getTimeRemain(), 0);
}

TEST_F(PlayerDecode, AStatusUpdateReadsItsOwnFieldsAndStoresNothingWhenCut) {
    struct Case {
        int code;
        Wire fields;
        // By default a case is read back through getStatus with its own code. The initializer uses
        // the member code, so code has to stay declared before read.
        std::function<int64_t(Player&)> read = [code = code](Player& player) { return player.getStatus(code); };
    };
    const Wire narrow = Wire().i32(42), wide = Wire().i64(42);
    // Each case ends at 42. Energy and stamina get there with elapsed time: 40 plus 120'000 /
    // 60'000, and 40 plus 20'000 / 10'000.
    const Case cases[] = {
        {Status::Gold, narrow},
        {Status::Food, wide},
        {Status::Silver, wide},
        {Status::Ore, wide},
        {Status::Militia, wide},
        {Status::GearEssence, narrow},
        {Status::RuneEssence, narrow},
        {Status::Prestige, narrow},
        {Status::Honor, narrow},
        {Status::GoldDust, wide},
        {Status::GlobalEventProgress, wide},
        {Status::ShareRewardClaim, narrow},
        {Status::AllianceLoyalty, wide},
        {Status::Energy, Wire().i32(40).i64(120'000)},
        {Status::Stamina, Wire().i32(40).i64(20'000)},
        {Status::TroopSize, Wire().i32({42, 9})},
        {Status::UnreadMailCount, narrow, &Player::getUnReadMailCount},
        {Status::AllianceAffairCount, narrow, &Player::getUnhandledAllianceAffairCount},
        {Status::AllianceHelpCount, narrow, &Player::getUnhandledAllianceHelpCount},
        {Status::AllianceId, wide, &Player::getAllianceId},
        {Status::ArmyCount, Wire().i32({42, 0}), &Player::getArmyCount},
        {Status::LairArmyCount, narrow, &Player::getAttackLairArmyCount},
    };
    for (const auto& [code, fields, read] : cases) {
        SCOPED_TRACE(code);
        Player& player = signIn();
        const Wire update = Wire().i32(code).add(fields);
        const int64_t before = read(player);

        // One byte short, the code and most of the fields are there, yet the old value must
        // remain: the fields have to be read completely before the value is stored.
        player.decodeStatus(makeRef<YkSocketBuffer>(update.bytes().substr(0, update.bytes().size() - 1)));
        EXPECT_EQ(read(player), before);
        feed(update, player, &Player::decodeStatus);
        EXPECT_EQ(read(player), 42);
    }
    // No fields follow these codes, and feed checks that decoding neither asks for more nor
    // reports bad data.
    for (const int bare : {800101, 800500, 800504, 812345}) feed(Wire().i32(bare), signIn(), &Player::decodeStatus);
}

TEST_F(PlayerDecode, InventoryAndTroopsMergeInFirstSeenOrderAndSkipUnknownIds) {
    Player& player = signIn(Login::veteran());
    // The login gave 3 banners and 50 chips. An amount of 0 takes the banners off the list, the
    // unknown id is read past, and the drum is new, so chip and drum remain.
    feed(Wire().i32({3, kBanner, 0, kUnknownId, 5, kDrum, 2}), player, &Player::decodeInventory);
    EXPECT_EQ(player.getItemDataArray(ItemCategory::War).size(), 2u);
    // A single item comes without a count in front. The banner returns to its old first place, so
    // an item at zero has to keep its position.
    feed(Wire().i32({kBanner, 9}), player, &Player::decodeItemStatus);

    std::vector<std::pair<int, int>> held;
    for (const ItemData* entry : player.getItemDataArray(ItemCategory::War))
        held.emplace_back(entry->getItem()->getId(), entry->getAmount());
    EXPECT_EQ(held, (decltype(held){{kBanner, 9}, {kChip, 50}, {kDrum, 2}}));
    EXPECT_EQ(player.getItemCount(kUnknownId), 0);

    // Fetched before the update: the existing entry has to change in place, or this pointer would
    // not show the new amount.
    const TroopData* guards = player.getTroopData(kGuard);
    feed(Wire().i32({3, kUnknownId, 1, 1, 1, kGuard, 7, 8, 9, kLancer, 100, 0, 0}), player, &Player::decodeTroopData);
    EXPECT_EQ(guards->getAmount(), 7) << "a screen's record follows";
    // The troops are 7 guards plus 100 lancers, with wounded and dispatched counted apart. The 125
    // traps are the spikes from the login, which the update does not mention and therefore keeps.
    EXPECT_THAT(
        (std::vector{player.getTotalTroop(), player.getWounded(), player.getTotalDispatch(), player.getTotalTrap()}),
        ElementsAre(107, 8, 9, 125));
}

// Equipped pieces come first, then the others, with weapon before boot in both parts. The piece
// with an unknown id goes last although it is marked as equipped.
TEST_F(PlayerDecode, EquippedGearComesFirstByType) {
    Player& player = signIn();
    feed(list({gear(1, kSword, false), gear(2, kBoots, true), gear(3, kBoots, false), gear(4, kSword, true),
               gear(5, kUnknownId, true)}),
         player, &Player::decodeGearData);

    EXPECT_THAT(idsOf(player.getGearDataArray()), ElementsAre(4, 2, 1, 3, 5));
    EXPECT_THAT(idsOf(player.getGearArrayByType(GearType::Boot)), ElementsAre(2, 3));
    // The second argument names pieces to leave out, so the worn 4 and 2 are gone.
    EXPECT_THAT(idsOf(player.getGearArrayByType(GearType::All, player.getUsedGearDataArray())), ElementsAre(1, 3));
    // There are six entries whether or not something is worn. An empty one holds gear data whose
    // gear is null, so test getGear and not the entry.
    EXPECT_EQ(player.getUsedGearDataArray().size(), 6u);
    EXPECT_EQ(player.getUsedGearDataArray()[1]->getGear(), nullptr);
}

TEST_F(PlayerDecode, AGemShopOfferIsFoundByItsId) {
    Player& player = signIn();
    feed(list({Wire().i32({3, 0, 70, Status::Gold}).i64(140).i32(kRuby),
               Wire().i32({4, 1, 100, Status::Gold}).i64(200).i32(kRuby)}),
         player, &Player::decodeGemShopItemData);
    ASSERT_NE(player.getGemShopItemData(4), nullptr);
    EXPECT_EQ(player.getGemShopItemData(4)->getPrice(), 200);
    EXPECT_EQ(player.getGemShopItemData(5), nullptr);
}

// The count claims INT32_MAX entries while a single number follows. A decoder has to check the
// buffer as it goes, or it would run two billion rounds.
TEST_F(PlayerDecode, AListWithAWrongCountStopsAtOnceAndKeepsWhatWasHeld) {
    Player& player = signIn(Login::veteran());
    const int64_t power = player.getFinalPower();
    for (const auto decode : {&Player::decodeGearData, &Player::decodeGearCraftData, &Player::decodeBuildingData,
                              &Player::decodeResearchData, &Player::decodePendingOrder, &Player::decodeEffectData,
                              &Player::decodeBookmark, &Player::decodeGemShopItemData, &Player::decodeCampaignData,
                              &Player::decodeInventory, &Player::decodeTroopData}) {
        const auto buffer = Wire().i32({INT32_MAX, kGuard}).buffer();
        (player.*decode)(buffer);
        EXPECT_TRUE(buffer->isBad());
    }
    EXPECT_EQ(player.getFinalPower(), power);
    EXPECT_NE(player.getGearCraftDataById(kIron), nullptr);
}

TEST_F(PlayerDecode, SummariesOfOtherPlayers) {
    const auto read = [](const Wire& wire, void (Player::*decode)(YkSocketBuffer*)) {
        auto player = makeRef<Player>();
        feed(wire, *player, decode);
        EXPECT_EQ(player->getFullNickname(), "Bo[Steward]");
        EXPECT_EQ(player->getCurrentHero()->getLevel(), 3);
        EXPECT_TRUE(player->getCurrentHero()->getIsCaptured());
        return player;
    };
    const auto member = read(summary(8, "Bo").i64(1).i64(2).i64(3), &Player::decodeAllianceMember);
    EXPECT_THAT((std::vector{member->getAllianceLoyaltyTotal(), member->getLastLoginTimeElapsed(), member->getPower()}),
                ElementsAre(1, 2, 3));
    // The attack time has to match to the millisecond, which works only while the clock stands
    // still between decoding and the check.
    EXPECT_EQ(read(summary(8, "Bo").str("Guild").i64(9).i64(-1), &Player::decodeMap)->getAttackTime(), wallMillis());
    EXPECT_EQ(read(summary(8, "Bo").i64(55), &Player::decodeGlobalEvent)->getGlobalEventProgress(), 55);
    const auto ranked = read(Wire().i64(55).add(summary(8, "Bo")).i32({1, 2, kChip, 5}), &Player::decodeRandomEvent);
    EXPECT_EQ(ranked->getRandomEventRewardArray().at(0)->getName(), "Chip");

    // A prisoner does not use the layout of summary: its hero follows the guild name as in the
    // login record, with the captured flag before the level, where summary puts the level first.
    Wire prisoner = Wire().i64(8).i32(kSteward).str("Bo").str("NO").i32({0, 1, 2}).str("Guild");
    EXPECT_EQ(read(prisoner.i32({2, 1}).i64(0).i32(3).i64(0).i32(0), &Player::decodePrisoner)->getAllianceName(),
              "Guild");
}

// Covers kinds 0 to 4. The resource and item notices hold both the change and the resulting
// amount: -500 with gold now at 1200, and -1 with chips now at 49.
Wire noticeOfEachKind() {
    return list({Wire().i32(0).i64(-500).i32({Status::Gold, 1200}), Wire().i32({1, -1, kChip, 49}),
                 Wire().i32({2, 1, kIron, kIron, 9}), Wire().i32(3).add(timedEffect(EffectType::AntiAttack, 1, 5000)),
                 Wire().i32(4).add(gear(3, kBoots, true))});
}

TEST_F(Notices, EachKindChangesTheSignedInPlayer) {
    Login login = Login::veteran();
    login.effects = list({timedEffect(EffectType::AntiAttack, 1, 1000)});
    Player& player = signIn(login);
    NoticeGroup* group = NoticeGroup::create();
    feed(noticeOfEachKind(), [&](YkSocketBuffer* buffer) { group->decode(buffer); });

    // Gold was 500 and the change is -500, so 1200 can only come from the amount that was sent.
    EXPECT_EQ(player.getGold(), 1200);
    EXPECT_EQ(player.getItemCount(kChip), 49);
    // Iron and the anti-attack effect were held before, so their notices update the entries
    // instead of adding second ones.
    EXPECT_EQ(player.getGearCraftDataArray().size(), 1u);
    EXPECT_EQ(player.getEffectDataArray().size(), 1u);
    EXPECT_EQ(player.getEffectDataByType(EffectType::AntiAttack)->getTimeRemain(), 5000);
    // New gear goes to the end unsorted. Piece 3 is marked as equipped, so a full gear list would
    // have put it ahead of piece 1.
    EXPECT_THAT(idsOf(player.getGearDataArray()), ElementsAre(2, 1, 3));
    EXPECT_EQ(dynamic_cast<NoticeResource&>(*group->getNotice(0)).getDeltaStatus(), -500);
    EXPECT_EQ(dynamic_cast<NoticeEffectData&>(*group->getNotice(3)).getEffectData(),
              player.getEffectDataByType(EffectType::AntiAttack));
    EXPECT_EQ(dynamic_cast<NoticeGear&>(*group->getNotice(4)).getGearData(), player.getGearDataArray().back());
    EXPECT_EQ(group->getNotice(5), nullptr);
}

TEST_F(Notices, AreStillReadWhenNobodyIsSignedIn) {
    feed(noticeOfEachKind(), [](YkSocketBuffer* buffer) { NoticeGroup::create()->decode(buffer); });
    EXPECT_EQ(Player::getInstance(), nullptr);
}

// The first notice is valid and would set the chips to 51, so a group has to read its whole list
// before it applies anything. Kind 5 is the first number past the known ones.
TEST_F(Notices, AGroupWithAnUnknownKindAppliesNoneOfItsNotices) {
    Player& player = signIn();
    const int held = player.getItemCount(kChip);
    const auto buffer = list({Wire().i32({1, 1, kChip, 51}), Wire().i32(5), Wire().i32({1, 1, kChip, 52})}).buffer();
    NoticeGroup* group = NoticeGroup::create();
    group->decode(buffer);

    EXPECT_TRUE(buffer->isBad());
    EXPECT_TRUE(sandbox::logged("wrong notice type:5"));
    EXPECT_EQ(player.getItemCount(kChip), held);
    EXPECT_TRUE(group->getNoticeArray().empty());
}

} // namespace
} // namespace tiny
