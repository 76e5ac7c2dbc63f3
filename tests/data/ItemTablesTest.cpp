/*
 * Checks the item, gear, shop and charge tables together with the owned pieces that refer to them.
 * Each test loads small definitions written in code into the shared tables, decodes hand-built
 * records where a piece or material is needed, and compares texts, costs and offers. Records point
 * into the tables by id, so the tables are loaded first. Much of the checking concerns what
 * happens with unknown ids, cut records and incomplete definitions.
 */
#include "SmallTables.h"
#include "data/items/Charge.h"
#include "data/items/GearCraft.h"
#include "data/items/GearData.h"
#include "data/items/Shop.h"
#include "data/settings/Profile.h"
#include "support/Sandbox.h"
#include "support/Wire.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

constexpr int kRuby = 10;
constexpr int kSword = 25;
constexpr int kGreatSword = 35;
constexpr int kStick = 5;

std::string gear(int level, const char* nameKey, int successor) {
    return formatText("<gear id='%d' level='%d' name_res_id='%s' image='' type='weapon' evolve_gear_id='%d'>"
                      "<gear_effect effect_type='troop_attack' param_min='100' param_max='300'/></gear>",
                      level, level, nameKey, successor);
}

// Loads texts, the ruby, one craft material and three gears, and reports whether the gear table
// was accepted. Enhancement chances are written for tiers 1 and 2, so asking for more tiers makes
// the load fail.
bool loadGear(int qualityMax, int tiers = 2) {
    small::texts({{"sword", "Sword"}, {"troop_attack", "Attack"}});
    small::loadItems(small::item(kRuby, "gem", "troop_attack", 25));
    small::load<GearCraftCache>(
        "<gear_craft id='1' type='ring' name_res_id='' image='' description_res_id='' tier='2'/>",
        formatText("tier_max='%d' forge_gear_craft_costs='3,6' forge_silver_costs='1,5000000000'", tiers));
    return small::load<GearCache>(
        gear(kSword, "sword", kGreatSword) + gear(kGreatSword, "sword", -1) + gear(kStick, "sword", -1),
        formatText("gem_max='3' gem_slot_unlock_level='1,2,3' quality_max='%d' unlock_level='1,1,1,1,1,9' "
                   "change_rune_costs='7,8' evolve_essence_costs='70,80' "
                   "enhance_success_base_chance_tier_1='11,12' enhance_failed_bonus_chance_tier_1='1,2' "
                   "enhance_success_base_chance_tier_2='21,22' enhance_failed_bonus_chance_tier_2='3,4'",
                   qualityMax));
}

/// Piece 9 with two rubies, worn.
Wire pieceBytes(int gearId, int quality) {
    // After the piece's id come three gem slots, the middle one empty (-1), then the gear and its
    // quality. The final 1 marks the piece as worn.
    return Wire().i32({9, kRuby, -1, kRuby, gearId, quality, 150, -1, 1});
}

Ref<GearData> piece(int gearId, int quality) {
    const auto owned = makeRef<GearData>();
    owned->decode(pieceBytes(gearId, quality).buffer());
    return owned;
}

std::string shopGroup(const char* type, const char* attached, int shopItemId) {
    // One number serves as offer id, item id and amount, so an offer seen in a tab can be traced
    // to its group by that number alone.
    return formatText(
        "<shop_group type='%s' currency='gold' attached_type='%s'><shop_item id='%d' price='5' item_id='%d' "
        "requirement_status='' requirement_factor='0' purchase_limit_per_day='-1' amount='%d'/></shop_group>",
        type, attached, shopItemId, shopItemId, shopItemId);
}

std::vector<int> offers(ShopGroupType type) {
    std::vector<int> ids;
    for (const ShopItem* offer : Shop::getInstance()->getShopGroup(type)->getItemArray()) ids.push_back(offer->getId());
    return ids;
}

} // namespace

TEST(Items, DescriptionsAreFilledInSafely) {
    // The texts hold placeholders that have no value to go with them, to show that these stay in
    // the result as plain characters.
    small::texts({{"about_1", "+%.1f%% %s"},
                  {"about_2", "100%s sure"},
                  {"short", "Short"},
                  {"lairs", "Lairs"},
                  {"obtain_method", "From"},
                  {"accelerate", "Speed up"},
                  {"none", "None"}});
    ASSERT_TRUE(small::loadItems(small::item(1, "gem", "troop_attack", 25)
                                 + small::item(2, "time", "0", 0, "obtain_text_res_id='lairs' brief_res_id='short'")));
    const Item* gem = ItemCache::getInstance()->getItem(1);
    // For a gem the param is the name of an effect, which is stored as that effect's number.
    EXPECT_EQ(gem->getParam(), static_cast<int>(EffectType::TroopAttack));
    // The value 25 is in tenths of a percent and fills the number; the %s after it is left
    // standing.
    EXPECT_EQ(gem->getBrief(), "+2.5% %s");
    EXPECT_EQ(gem->getFullDescription(), "+2.5% %s");

    const Item* other = ItemCache::getInstance()->getItem(2);
    EXPECT_EQ(other->getBrief(), "Short");
    // The part about where to get an item appears only when the item names such a text, which the
    // gem does not.
    EXPECT_EQ(other->getFullDescription(), "100%s sure\nFrom:\nLairs");
    EXPECT_EQ(Item::category2Text(ItemCategory::Time), "Speed up");
    // A text for "none" is loaded, yet this category still has no caption.
    EXPECT_EQ(Item::category2Text(ItemCategory::None), "");
}

TEST(Gear, ABonusGrowsWithQualityAndGemsAddUp) {
    ASSERT_TRUE(loadGear(5));
    // The bonus runs evenly from param_min at quality 1 to param_max at the top quality: quality 2
    // of 5 gives 100 + 200 * 1 / 4 = 150.
    for (const auto [quality, bonus] : {std::array{1, 100}, {2, 150}, {5, 300}})
        EXPECT_EQ(piece(kSword, quality)->getEffectParamBase(EffectType::TroopAttack), bonus);

    const auto sword = piece(kSword, 3);
    // Two rubies of 25 each; the empty slot between them adds nothing.
    EXPECT_EQ(sword->getEffectParamGem(EffectType::TroopAttack), 50);
    EXPECT_EQ(sword->getEffectParamBase(EffectType::TroopHealth) + sword->getEffectParamGem(EffectType::TroopHealth),
              0);
    EXPECT_EQ(sword->getFullName(), "Sword +3");
    // The text shows the piece's own bonus, 200 at quality 3, without the 50 from the gems.
    EXPECT_EQ(sword->getFullEffectText(), "Attack:+20.0%\n");
    EXPECT_EQ(sword->getEvolveGearEssenceCost(), 80);
    for (const GearEffect* effect : sword->getGear()->getGearEffectArray())
        EXPECT_EQ(effect->getSubParamMin() + effect->getSubParamMax(), 0) << "the file has no sub-param";

    // Evolving swaps the gear for its successor and starts quality over, so the name loses its
    // "+3".
    sword->evolve();
    EXPECT_EQ(sword->getGear()->getId(), kGreatSword);
    EXPECT_EQ(sword->getFullName(), "Sword");
    EXPECT_EQ(sword->getFrameImageName(), "frame_quality_0.png");

    // With a single quality step there is no range to divide by, and the bonus must still be
    // param_min.
    ASSERT_TRUE(loadGear(1));
    EXPECT_EQ(piece(kSword, 1)->getEffectParamBase(EffectType::TroopAttack), 100);
}

TEST(Gear, CostsAndChancesGoByTierAndAreZeroOutsideTheLists) {
    EXPECT_FALSE(loadGear(5, 3)) << "the third tier has no chances";
    // The table is loaded again because the attempt above was refused.
    ASSERT_TRUE(loadGear(5));
    const GearCache* table = GearCache::getInstance();
    // The tier comes first and the position in that tier's list second, both counted from 1.
    EXPECT_EQ(table->getEnhanceSuccessBaseChanceByTier(1, 2), 12);
    EXPECT_EQ(table->getEnhanceFailedBonusChanceByTier(2, 1), 3);
    EXPECT_EQ(table->getEnhanceFailedBonusChanceByTier(0, 1), 0);
    // Level 25 counts as tier 2 and takes the second cost. Level 5 lies below the first tier and
    // level 35 above the second, so both cost 0.
    EXPECT_EQ(table->getGear(kSword)->getChangeRuneCost(), 8);
    EXPECT_EQ(table->getGear(kStick)->getChangeRuneCost(), 0);
    EXPECT_EQ(table->getGear(kGreatSword)->getChangeRuneCost(), 0);

    GearCraftData material;
    // Craft 1 is of tier 2, so it takes the second entry of each cost list. The silver cost does
    // not fit in 32 bits.
    material.decode(Wire().i32({1, 4}).buffer());
    EXPECT_EQ(material.getForgeCraftCost(), 6);
    EXPECT_EQ(material.getForgeSilverCost(), 5'000'000'000);
    // No craft has id 2, so there is no tier to look up and the cost is 0.
    material.decode(Wire().i32({2, 4}).buffer());
    EXPECT_EQ(material.getForgeSilverCost(), 0);
}

TEST(Gear, AnUnknownPieceIsEmptyAndACutRecordChangesNothing) {
    ASSERT_TRUE(loadGear(5));
    const auto unknown = piece(999, 2);
    unknown->evolve();
    EXPECT_EQ(unknown->getFullName() + unknown->getFullEffectText() + unknown->getEffectText(0), "");
    EXPECT_EQ(unknown->getEvolveGearEssenceCost(), 0);

    const auto sword = piece(kSword, 3);
    // The update would turn the sword into a stick of quality 1. With its last byte gone, none of
    // the fields read before the gap may stick.
    const std::string update = pieceBytes(kStick, 1).bytes();
    sword->decode(Wire().raw(update.substr(0, update.size() - 1)).buffer());
    EXPECT_EQ(sword->getGear()->getId(), kSword);
    EXPECT_EQ(sword->getQuality(), 3);
    EXPECT_TRUE(sword->getIsUsed());
}

TEST(Shop, AttachmentsFollowTheOrderOfTheFile) {
    small::texts({{"item_2", "Hammer"}, {"accelerate", "Speed up"}, {"alliance", "Alliance"}});
    small::loadItems(small::item(2));
    // The second "build" group takes the place of the first, so offer 9 is gone. In an attachment
    // list, the empty name and "chest", which has no group, are passed over.
    ASSERT_TRUE(small::load<Shop>(shopGroup("build", "", 9) + shopGroup("war", "gem", 1)
                                  + shopGroup("real_money_2_gold", "war,,time,chest", 2)
                                  + shopGroup("time", "gem,time", 3) + shopGroup("gem", "", 4)
                                  + shopGroup("build", "time", 5) + shopGroup("alliance", "", 6)));
    // The fixed gold dust offer leads, then the tab's own 2. War brings 1 and its attached gem
    // offer 4, and time brings 3. Offer 4 is listed once although time also names gem.
    EXPECT_THAT(offers(ShopGroupType::Gold), ElementsAre(ShopItem::kGoldDustId, 2, 1, 4, 3));
    // Time brings along gem's offer, and naming itself does not list 3 twice.
    EXPECT_THAT(offers(ShopGroupType::BuildTab), ElementsAre(5, 3, 4));

    const Shop* shop = Shop::getInstance();
    const auto& gold = shop->getShopGroup(ShopGroupType::Gold)->getItemArray();
    // Gold dust has no entry in the item table loaded here, so its name is empty.
    EXPECT_EQ(gold[0]->getName(), "");
    EXPECT_EQ(gold[1]->getName(), "Hammer x2");
    EXPECT_TRUE(shop->canPurchase(ShopGroupType::Gold, 2));
    EXPECT_FALSE(shop->canPurchase(ShopGroupType::Gold, 1)) << "the item table does not know it";
    EXPECT_FALSE(shop->canPurchase(ShopGroupType::ChestTab, 2));
    EXPECT_EQ(shop->getShopGroup(ShopGroupType::TimeTab)->getText(), "Speed up");
    // The text "alliance" is loaded, but this tab does not take its caption from it.
    EXPECT_EQ(shop->getShopGroup(ShopGroupType::AllianceTab)->getText(), "");
}

TEST(Shop, AnIncompleteItemIsKeptButAnIncompleteGroupStopsTheLoad) {
    // The first group's item has nothing but an id and is still listed. The second group lacks
    // attached_type, which fails the load but leaves the war tab in place.
    EXPECT_FALSE(
        small::load<Shop>("<shop_group type='war' currency='gold' attached_type=''><shop_item id='1'/></shop_group>"
                          "<shop_group type='gem' currency='gold'/>"));
    EXPECT_THAT(offers(ShopGroupType::WarTab), ElementsAre(1));
    EXPECT_EQ(Shop::getInstance()->getShopGroup(ShopGroupType::GemTab), nullptr);
    EXPECT_TRUE(sandbox::logged("shop failed to init"));
}

TEST(Shop, AChargeIsPricedInTheCurrencyOfTheLoginChannel) {
    // Without a login type set, prices are read in RMB. "abroad" has no such rate and gives an
    // empty price rather than its USD one.
    ASSERT_TRUE(small::load<ChargeCache>(R"(
        <charge id="small"><exchange_rate currency="USD" amount="0.99"/><exchange_rate currency="RMB" amount="6"/></charge>
        <charge id="abroad"><exchange_rate currency="USD" amount="4.99"/></charge>)"));
    const ChargeCache* table = ChargeCache::getInstance();
    EXPECT_EQ(table->getPrice("small"), "6");
    EXPECT_EQ(table->getPrice("abroad") + table->getPrice("absent"), "");
    Profile::getInstance()->setLoginType(LoginType::OverseasAlternate);
    EXPECT_EQ(table->getPrice("small"), "0.99");
}
