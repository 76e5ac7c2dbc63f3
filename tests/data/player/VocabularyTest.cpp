/*
 * Checks the names, texts and numbers the game derives from its definitions: status codes,
 * effects, rewards, costs and troops. Much of it works on the loaded tables alone; a player is
 * signed in where unlocks, amounts or the stronghold level matter. The same reward is built from
 * XML, from bytes and by setters, and has to look the same each time. Several tests compare the
 * complete log, so an additional log line in the code under test makes them fail.
 */
#include "TinyGame.h"
#include "data/items/Item.h"
#include "data/player/Cost.h"
#include "data/player/Reward.h"
#include "data/settings/Profile.h"
#include "data/troops/TroopCache.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace tiny {
namespace {

using testing::ElementsAre;
using StatusCodes = Test;
using Effects = Test;
using Rewards = Test;
using Troops = Test;

TEST_F(StatusCodes, NamesLabelsAndIcons) {
    EXPECT_EQ(Player::str2Status("exp"), 800101);
    EXPECT_EQ(Player::str2Status("troop_size"), 800011);
    EXPECT_EQ(Player::str2Status("alliance_level"), 800503);
    EXPECT_EQ(Player::str2Status("total_income"), -1);
    // The two directions do not mirror each other: alliance_level is read as 800503, yet that code
    // gives an empty key.
    const std::pair<int, const char*> keys[] = {{800503, ""},
                                                {800501, ""},
                                                {801011, "title_bonus"},
                                                {801106, "own"},
                                                {801206, "ore"},
                                                {801209, "nickname_bonus"},
                                                {801210, ""},
                                                {801310, "title_bonus"},
                                                {801409, "troop_march_count"},
                                                {801512, "troop_health"},
                                                {801518, "research_time"}};
    for (const auto& [code, key] : keys) EXPECT_EQ(Player::status2Str(code), key) << code;

    EXPECT_EQ(Player::status2ImageName(Status::Silver), "tag_silver.png");
    // An item id is accepted in place of a status code and leads to the item's tag image.
    EXPECT_EQ(Player::status2ImageName(kChip), "tag_100.png");
    // Joining the two results checks both at once, as the sum is empty only if each part is.
    EXPECT_EQ(Player::status2ImageName(kUnknownId) + Player::status2Text(kUnknownId), "");

    // Language and login type are kept in the shared Profile, so checks that count on the earlier
    // settings belong above.
    Profile::getInstance()->setLanguage(Language::SimplifiedChinese);
    EXPECT_EQ(Player::status2Str(Status::RealMoney), "rmb_currency");
    Profile::getInstance()->setLoginType(25);
    EXPECT_EQ(Player::status2Str(Status::RealMoney), "");
}

TEST_F(Effects, ValuesReadAsTheirTypeAsks) {
    signIn();
    // The type decides the format. Rates are in tenths of a percent, so 125 reads +12.5%, and type
    // 37 turns the sign round, showing 150 as -15.0%. Times are in milliseconds, so 300'000 reads
    // as 5 minutes. The first two rows fit a base of 100 being added: 1900 gives 2.0K and -100
    // gives 0.
    const std::tuple<int, int, const char*> cases[] = {{0, 1900, "+2.0K"},
                                                       {0, -100, "0"},
                                                       {7, 12'500, "12.5K"},
                                                       {37, 150, "-15.0%"},
                                                       {37, -150, "+15.0%"},
                                                       {37, 0, "-0.0%"},
                                                       {30, 125, "+12.5%"},
                                                       {30, 0, "0.0%"},
                                                       {30, -5, "-0.5%"},
                                                       {34, 1, ""},
                                                       {45, 3, "33.4%"},
                                                       {46, kKnight, "Knight"},
                                                       {46, kUnknownId, ""},
                                                       {49, 300'000, "5 minute"},
                                                       {52, 1, "vip_casino_unlock"},
                                                       {54, 1200, "1200"},
                                                       {58, 5, "55"},
                                                       {60, 2, "2"},
                                                       {61, 1, ""},
                                                       {-1, 1, ""}};
    for (const auto& [type, param, text] : cases)
        EXPECT_EQ(Effect::type2TitleRight(static_cast<EffectType>(type), param), text) << type;

    // The left title shows the current effect, so the 9 given to the effect itself appears in none
    // of the results. With a null current effect the starting value is shown, such as the
    // stamina_max of 50 from the game data.
    const auto left = [](EffectType type, const Effect* current) {
        return makeRef<Effect>(type, 9)->getTitleLeft(current);
    };
    EXPECT_EQ(left(EffectType::BuildTime, makeRef<Effect>(EffectType::BuildTime, 50)), "build_time:-5.0%");
    EXPECT_EQ(left(EffectType::BuildTime, nullptr), "build_time:0%");
    EXPECT_EQ(left(EffectType::TroopSize, nullptr), "troop_size:+0");
    EXPECT_EQ(left(EffectType::FreeSpeedUpTime, nullptr), "free_speed_up_time:3 minute");
    EXPECT_EQ(left(EffectType::StaminaMax, nullptr), "stamina_max:50");
    EXPECT_EQ(left(EffectType::AntiScout, nullptr), "anti_scout:");
    EXPECT_EQ(left(EffectType::VipCasinoAvailable, nullptr), "vip_casino_available");
}

// An unknown type name costs a log line and yields Unknown, whereas a missing sub_param makes the
// whole record fail.
TEST_F(Effects, AnUnknownNameStillLoadsButAMissingNumberDoesNot) {
    withXml("<effect type='luck' param='1' sub_param='0'/>",
            [](const XmlElement& xml) { EXPECT_EQ(xml.toRecord<Effect>()->getType(), EffectType::Unknown); });
    withXml("<effect type='troop_size' param='1'/>",
            [](const XmlElement& xml) { EXPECT_FALSE(xml.toRecord<Effect>()); });
    EXPECT_THAT(sandbox::logLines(), ElementsAre("wrong effect type: luck", "Effect failed to init"));
}

// Joins what a player would see of a reward into one string, so a failed comparison shows the
// parts together.
std::string describe(const Reward* reward) {
    return reward->getName() + "|" + reward->getImageName() + "|" + reward->getDisplayAmountText() + "|"
           + std::to_string(reward->getFrameIndex());
}

TEST_F(Rewards, LookTheSameFromAFileAndFromAMessage) {
    // Gold is not shortened: 12'500 silver reads 12.5K, while the same amount of gold stays 12500.
    // Amounts are 64 bits wide for a resource and 32 for an item or a craft. Resources have frame
    // -1, and gear of quality 3 has frame 2. An unknown item still gives a reward, with name and
    // image left empty.
    const std::tuple<std::string, Wire, const char*> cases[] = {
        {"type='resource' status='silver' amount='12500'", Wire().i32({1, 800002}).i64(12'500),
         "silver|tag_silver.png|x 12.5K|-1"},
        {"type='resource' status='gold' amount='12500'", Wire().i32({1, 800000}).i64(12'500),
         "|tag_gold.png|x 12500|-1"},
        {"type='item' item_id='100' amount='1500'", Wire().i32({2, kChip, 1500}), "Chip|bg_100.png|x 1.5K|0"},
        {"type='item' item_id='9999' amount='1'", Wire().i32({2, kUnknownId, 1}), "||x 1|0"},
        {"type='gear_craft' gear_craft_id='7' amount='2'", Wire().i32({3, kIron, 2}), "Iron|iron.png|x 2|0"},
        {"type='gear' gear_id='10' quality='3' rune_id='-1'", Wire().i32({4, kSword, 3, -1}), "Sword|sword.png|x 1|2"},
    };
    for (const auto& [attributes, wire, text] : cases) {
        const std::string expected = text;
        withXml("<reward " + attributes + "/>",
                [&](const XmlElement& xml) { EXPECT_EQ(describe(Reward::createFromXml(xml)), expected); });
        feed(wire, [&](YkSocketBuffer* buffer) { EXPECT_EQ(describe(Reward::createFromBuffer(buffer)), expected); });
    }

    // Setting these three fields has to be enough for the same result as decoding.
    const auto gear = makeRef<RewardGear>();
    gear->setGearId(kSword);
    gear->setQuality(3);
    gear->setRuneId(-1);
    EXPECT_EQ(describe(gear), "Sword|sword.png|x 1|2");
}

TEST_F(Rewards, AnItemEntryHoldsItsDefinition) {
    Item* chip = ItemCache::getInstance()->getItem(kChip);
    withXml("<r type='item' item_id='100' amount='3'/>", [&](const XmlElement& xml) {
        const Ref<Cost> cost = Cost::createFromXml(xml);
        // The cost has to refer to the cached definition itself and not to a copy. The cast to a
        // reference throws if another class was created.
        EXPECT_EQ(dynamic_cast<CostItem&>(*cost).getItem(), chip);
    });
    RewardItem reward;
    reward.setItem(chip);
    reward.setAmount(2);
    EXPECT_EQ(describe(&reward), "Chip|bg_100.png|x 2|0");
}

TEST_F(Rewards, AndCostsThatCannotBeReadAreLoggedAndNull) {
    // Three ways to fail: no type, a type that does not exist, and an item without its amount.
    // Each text is tried as a reward and then as a cost, and the order of the expected log lines
    // follows from that.
    for (const char* text : {"<r/>", "<r type='gold'/>", "<r type='item' item_id='100'/>"}) {
        withXml(text, [](const XmlElement& xml) {
            EXPECT_FALSE(Reward::createFromXml(xml));
            EXPECT_FALSE(Cost::createFromXml(xml));
        });
    }
    // The count promises 3 rewards. The first is an item, the second has the unknown kind 5, and
    // reading stops there without reaching the third. The reward already read is kept, whereas a
    // notice group in the same situation keeps none.
    const auto buffer = Wire().i32({3, 2, kChip, 1, 5, 2, kChip, 1}).buffer();
    EXPECT_EQ(Reward::createListFromBuffer(buffer).size(), 1u);
    EXPECT_TRUE(buffer->isBad());
    EXPECT_THAT(sandbox::logLines(),
                ElementsAre("no reward type!!", "no cost type!!", "wrong reward type!!", "wrong cost type!!",
                            "RewardItem failed to init", "CostItem failed to init", "wrong reward type:5"));
}

TEST_F(Troops, ADefinitionAndWhatUnlocksIt) {
    const TroopCache* troops = TroopCache::getInstance();
    const Troop* guard = troops->getTroop(kGuard);
    EXPECT_EQ(guard->getPower(), 120);
    EXPECT_EQ(Troop::troopTypeArray2Text(guard->getStrongTypeArray()), "troop_type_mage,troop_type_siege");
    EXPECT_EQ(Troop::troopTypeArray2Text(guard->getWeakTypeArray()), "none");
    ASSERT_EQ(guard->getCostArray().size(), 1u) << "a cost of an unknown type is left out";
    EXPECT_EQ(guard->getCostArray()[0]->getFinalStatus(), Status::Food);
    EXPECT_EQ(troops->getTroop(kUnknownId), nullptr);
    EXPECT_TRUE(sandbox::logged("[TroopCache::getTroop]wrong troop id:9999"));

    // With nobody signed in, only the initial unlocks count and the lancer is the best warrior.
    // The veteran's Drill adds the knight, which has the same tier and is then preferred.
    EXPECT_EQ(troops->getTopTierUnlockedTroop(TroopType::Warrior)->getId(), kLancer);
    signIn(Login::veteran());
    EXPECT_EQ(troops->getTopTierUnlockedTroop(TroopType::Warrior)->getId(), kKnight);
    EXPECT_EQ(troops->getTopTierUnlockedTroop(TroopType::Mage), nullptr);
    // The definition was fetched before the sign-in and still gives the veteran's 300, so the
    // amount is looked up at the time of the call.
    EXPECT_EQ(guard->getAmount(), 300);
}

TEST_F(Troops, MarchingAndScouting) {
    const TroopCache* troops = TroopCache::getInstance();
    // From (1, 1) to (4, 5) the distance is 5. The speed is 100 + 10 × 10 = 200, raised by 25% to
    // 250, and 600'000 × 5 / 250 gives 12'000.
    EXPECT_EQ(troops->getMoveDuration(1, 1, 4, 5, /*speed*/ 10, /*bonus*/ 250), 12'000);
    EXPECT_EQ(troops->getMoveDuration(5.0f, 10, -1000), 0) << "no speed must not divide by zero";

    signIn({.buildings = Wire().i32({1, kStronghold, 7})});
    // The stronghold is at level 7. A target at level 5 leaves the base of 800, level 10 is 3
    // above and loses 3 × 50, and level 30 would come to -350 and is held at 0.
    EXPECT_THAT((std::vector{troops->getScoutChance(5), troops->getScoutChance(10), troops->getScoutChance(30)}),
                ElementsAre(800, 650, 0));
    // For level 5 the cost is 2 × 25 + 100 × 5 = 550. For level 10 the same sum is 1200, and being
    // 3 levels above the stronghold adds 30 × 3 × 10 = 900.
    EXPECT_EQ(troops->getScoutCost(10), 2100);
    EXPECT_EQ(troops->getScoutCost(5), 550);

    // Naming int64_t as the element type lets getters of different integer widths share one
    // vector.
    EXPECT_THAT((std::vector<int64_t>{troops->getMoveNumerator(), troops->getMoveSpeedBase(),
                                      troops->getMoveSpeedFactor(), troops->getScoutChanceBase(),
                                      troops->getScoutChanceLevelFactor(), troops->getScoutCostBaseFactorA(),
                                      troops->getScoutCostBaseFactorB(), troops->getScoutCostLevelDeltaFactor()}),
                ElementsAre(600'000, 100, 10, 800, 50, 2, 100, 30));
}

} // namespace
} // namespace tiny
