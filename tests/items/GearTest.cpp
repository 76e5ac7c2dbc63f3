/*
 * Plays the gear list, the piece's detail and the forge through taps, and compares the requests
 * sent, the texts shown and the player's records. The server's next refusal or outcome is arranged
 * before the tap that sends the request. The steps within a test build on each other: popups left
 * open by one step are the ground for the next, so a step can't be moved or dropped alone. Pieces
 * are followed by id and looked up again after each change, since a reply or a new login may
 * change or remove the record.
 */
#include "data/campaign/CampaignSkillCache.h"
#include "data/items/GearData.h"
#include "data/player/Player.h"
#include "items/GearGame.h"
#include "items/gear/GearDetailPopupLayer.h"
#include "items/gear/GearPopupLayer.h"
#include "items/gear/GearSelectPopupLayer.h"
#include "shell/Requests.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr int kForge = 40351;
constexpr int kBreak = 40352;
constexpr int kChangeRune = 40354;
constexpr int kWear = 40355;
constexpr int kEmbedGem = 40359;
constexpr int kRemoveGem = 40360;
constexpr int kEnhance = 40361;
constexpr int kEvolve = 40362;

// These ids recur in picture names: gear_craft_12.png and gear_12.png belong to 12, gear_20.png to
// 20 and bg_item_5101.png to 5101. Changing a constant means changing those strings too.
constexpr int kIronHelm = 12;
constexpr int kSteelSword = 20;
constexpr int kDragonSword = 30;
constexpr int kTopQuality = 6;
constexpr int kSapphire = 5101;

// Gives null once the player no longer holds the piece, which the tests use to tell that it was
// used up or broken.
GearData* gear(int id) {
    return Player::getInstance()->getGearDataById(id);
}

// The list stays open under the detail, so closing the detail leads back to the list and another
// card can be tapped there.
void openDetail(Game& game, int id) {
    openFunction(game, "gear");
    tapCard(game, id);
}

// Starts from an open detail and ends with the result still showing, which the caller puts away
// with "ok". The outcome has to be set first because the last tap sends the request. The material
// must be a helmet, as its card is looked for under that tab.
void enhanceWith(Game& game, int material, bool succeeds) {
    game.server().run("enhance", succeeds ? 1 : 0);
    game.tap("enhance");
    game.tap("helmet");
    tapCard(game, material);
    game.tap("ok");
}

} // namespace

TEST(Gear, AForgedPieceIsWornAndGivenARuneAndAGem) {
    Game game = Game::developed();
    openFunction(game, "forge");
    game.tap("helmet");
    // Piece 10 is a weapon, so the helmet tab must hide it.
    EXPECT_FALSE(game.shows("gear_craft_10.png"));
    game.tap("gear_craft_12.png");
    game.tap("obtain_method");
    EXPECT_EQ(game.lastRequest(), Request(40358).i32({3, 12}));
    EXPECT_FALSE(game.shows("forge_cost")) << "the levels are shown instead";
    game.closePopup();

    game.tap("forge");
    EXPECT_THAT(game.playedSounds(), Contains("forge_gear.mp3"));
    EXPECT_TRUE(game.shows("Iron Helm"));
    game.tap("ok");
    // The first number is what the player holds, the second what one forging takes. Seeing 7 here
    // means that the popup under the result counted again after the reply.
    EXPECT_TRUE(game.shows("Materials:7/3"));
    game.closePopup();

    // Relies on a new piece being added at the end of the array.
    const int id = Player::getInstance()->getGearDataArray().back()->getId();
    // Kept only to be compared: another pointer after "change_rune" means another rune.
    const CampaignSkill* firstRune = gear(id)->getCampaignSkill();
    openFunction(game, "gear");
    game.tap("helmet");
    // The helmet filter narrows the count to three; without it the list counts 13, as seen further
    // down.
    EXPECT_TRUE(game.shows("Amount:3/40"));
    tapCard(game, id);
    game.tap("equip");
    EXPECT_TRUE(game.shows("equip_success") && game.shows("unequip"));
    game.tap("change_rune");
    ASSERT_NE(gear(id)->getCampaignSkill(), firstRune);
    // Slots count from zero, so nth(1) is the second one, and the same 1 stands in the requests
    // that embed and remove the gem.
    game.tap(Target("embed_gem").nth(1));
    game.tap("bg_item_5101.png");
    game.tap("embed");
    EXPECT_EQ(game.lastRequest(), Request(kEmbedGem).i32({id, 1, kSapphire}));
    EXPECT_TRUE(game.canTap("unembed_gem"));
    EXPECT_EQ(Player::getInstance()->getItemCount(kSapphire), 11);

    game.closePopup();
    EXPECT_TRUE(game.shows("Amount:13/40")) << "wearing a piece drops the filter";
    EXPECT_THAT(game.findAll("tag_equipped.png"), SizeIs(3));
    EXPECT_TRUE(game.shows(gear(id)->getCampaignSkill()->getImage()) && game.shows("bg_item_5101.png"));

    tapCard(game, id);
    game.tap("unembed_gem");
    EXPECT_EQ(game.lastRequest(), Request(kRemoveGem).i32({id, 1}));
    EXPECT_FALSE(game.shows("unembed_gem"));

    game.tap("unequip");
    EXPECT_FALSE(gear(id)->getIsUsed());
    EXPECT_TRUE(game.canTap("equip"));
    EXPECT_THAT(game.complaints(), IsEmpty());
}

// Needs four spares: one for the failed try, two for the successes and one to break. The sword
// starts at quality 4, so two successes bring it to 6, where evolving becomes possible.
TEST(Gear, APieceIsEnhancedToTheTopAndEvolvedAndASpareIsBroken) {
    Game game = Game::developed();
    const int id = giveGear(game, kSteelSword, kTopQuality - 2);
    std::vector<int> spares;
    for (int count = 0; count < 4; ++count) spares.push_back(giveGear(game, kIronHelm));
    openDetail(game, id);
    expectTurnedDown(game, "evolve", "gear_max_quality_required");

    // A failed try uses up the material all the same, but leaves a bonus of 8% for the next one.
    enhanceWith(game, spares[0], false);
    EXPECT_EQ(game.lastRequest(), Request(kEnhance).i32({id, spares[0]}));
    EXPECT_TRUE(game.shows(tr("gear_enhance_failed", 8.0)));
    game.tap("ok");
    EXPECT_TRUE(game.showsPart("Enhance bonus:+8.0%"));

    game.tap("enhance");
    game.tap("weapon");
    EXPECT_EQ(game.find<GearSelectPopupLayer>()->getGearData(), gear(id));
    EXPECT_FALSE(game.shows("gear_20.png")) << "a piece is not its own material";
    game.tap("gear_10.png");
    // The chance of 38% is the material's 30% plus the 8% left by the failure.
    EXPECT_TRUE(game.shows(tr("gear_enhance_prompt", 38.0, 30.0, 8.0)));
    // Cancelling closes just the prompt. The choice of material has to be closed too, since
    // enhanceWith starts from the detail.
    game.tap("cancel");
    game.closePopup();

    for (const int spare : {spares[1], spares[2]}) {
        enhanceWith(game, spare, true);
        game.tap("ok");
    }
    EXPECT_TRUE(game.shows(gear(id)->getGear()->getName() + " +6"));
    expectTurnedDown(game, "enhance", "gear_already_max_quality");

    game.tap("evolve");
    EXPECT_TRUE(game.shows(tr("gear_evolve_prompt", 60, Player::getInstance()->getGearEssence())));
    game.tap("ok");
    game.tap("ok");
    // Evolving keeps the piece's id but gives it another definition, and its quality starts again
    // at 1.
    EXPECT_EQ(gear(id)->getGear()->getId(), kDragonSword);
    EXPECT_EQ(gear(id)->getQuality(), 1);
    EXPECT_FALSE(game.showsPart("Enhance bonus"));
    expectTurnedDown(game, "evolve", "gear_already_max_level");
    game.closePopup();

    tapCard(game, spares[3]);
    game.tap("break");
    game.tap("ok");
    // The broken piece is already gone from the records while its rewards are showing. A refresh
    // at this moment must not close the detail underneath; that happens only once the rewards are
    // put away.
    refreshScene();
    game.settle();
    EXPECT_TRUE(game.shows("return") && game.shows("break")) << "the detail waits under the rewards";
    game.tap("ok");
    EXPECT_THAT(game.popups(), SizeIs(1));
    // The 12 pieces of a developed game and the 5 given make 17, less the 4 spares used up.
    EXPECT_TRUE(game.shows("Amount:13/40"));
    for (const int spare : spares) EXPECT_FALSE(gear(spare));
}

// Works through one open detail, since each refusal must leave the popups as they were. The piece
// has top quality because "evolve" would otherwise be turned down before a request is sent.
TEST(Gear, RefusalsAreExplainedAndLeaveTheDetailUsable) {
    Game game = Game::developed();
    openDetail(game, giveGear(game, kIronHelm, kTopQuality));
    expectTurnedDown(game, Target("embed_gem").nth(2), tr("no_enough_stronghold_level", 8));
    expectRefused(game, kWear, {"equip"},
                  {{20013, tr("level_unlock_requirement_for_gear", 3)}, {20010, "prisoner_cannot_use_gear"}});
    expectRefused(game, kBreak, {"break", "ok"}, {{20023, "gear_in_use"}, {20010, "cannot_break_due_to_gem"}});
    expectRefused(game, kChangeRune, {"change_rune"},
                  {{20013, "not_enough_rune_essence"}, {20014, "gear_should_have_rune_first"}});
    expectRefused(game, kEvolve, {"evolve", "ok"},
                  {{20011, "gear_already_max_level"}, {20014, "gear_max_quality_required"}});
    expectRefused(game, kEmbedGem, {"embed_gem", "bg_item_5101.png", "embed"},
                  {{20013, "gem_not_exist"}, {20019, "gear_slot_already_embed"}});

    // This reason means that the piece is gone, so the detail closes and the list falls from 13 to
    // 12. That is why it can't go through expectRefused, which wants the same popups open.
    game.server().failNext(kBreak, 20019);
    game.tap("break");
    game.tap("ok");
    EXPECT_TRUE(game.shows("gear_not_exsit") && game.shows("Amount:12/40"));

    game.tap("weapon");
    game.tap("tag_equipped.png");
    // A gem that the server no longer finds counts as removed, so the player reads of a success.
    expectRefused(game, kRemoveGem, {"unembed_gem"}, {{20019, "gem_remove_success"}});
    game.tap("enhance");
    expectRefused(game, kEnhance, {"gear_12.png", "ok"},
                  {{20011, "gear_already_max_quality"}, {20019, "gear_not_exsit"}, {20023, "gear_in_use"}});
}

TEST(Gear, APieceThatARefusalLeavesWithoutADefinitionIsShownAsGone) {
    Game game = Game::developed();
    const int id = giveGear(game, kIronHelm, kTopQuality);
    openDetail(game, id);
    // The server breaks the piece up, but its reply never comes, so the piece stays here.
    game.server().run("swallow", kBreak);
    game.tap("break");
    game.tap("ok");
    game.advance(17s);
    game.server().sendStamp(); // so that no later answer is taken for the lost one
    ASSERT_TRUE(gear(id));
    // A refusal then brings the state that the server has for a piece it no longer holds, of no known kind.
    game.server().failNext(kChangeRune, 20013);
    game.tap("change_rune");
    // The record is still there under its id, but its definition is null, so whatever the detail
    // reads from the definition is out of reach.
    ASSERT_TRUE(gear(id) && !gear(id)->getGear());

    game.tap("evolve");
    EXPECT_FALSE(game.find<GearDetailPopupLayer>());
    EXPECT_FALSE(game.shows("gear_already_max_level"));
}

TEST(Gear, OpenScreensFollowTheRecordsOfANewLogin) {
    Game game = Game::developed();
    const int id = giveGear(game, kIronHelm);
    const int spare = giveGear(game, kIronHelm);
    openDetail(game, id);
    // The next request goes through a new login, after which the open popups must show the records
    // that came with it.
    loseConnection(game);
    enhanceWith(game, spare, true);
    game.tap("ok");
    EXPECT_TRUE(game.shows("Iron Helm +2"));

    // The choice of material, the detail and the list are now open. Losing the piece must close
    // the first two.
    game.tap("enhance");
    Player::getInstance()->removeGearData(id);
    refreshScene();
    game.settle();
    EXPECT_THAT(game.popups(), SizeIs(1)) << "only the list is left of a piece that is gone";
    EXPECT_TRUE(game.canTap("weapon"));
    game.closePopup();

    openFunction(game, "forge");
    game.tap("gear_craft_10.png");
    loseConnection(game);
    game.tap("forge");
    EXPECT_TRUE(game.shows("Materials:7/3"));
}

// With a single type there is nothing to choose between, so both the type's own tab and "all" are
// left out.
TEST(Gear, AListOfOneTypeHasNoTabs) {
    Game game = Game::developed();
    showPopup(GearPopupLayer::create({GearType::Ring}));
    game.settle();
    EXPECT_TRUE(game.shows("Amount:2/40"));
    EXPECT_FALSE(game.shows("ring") || game.shows("all"));
}

TEST(Forge, SaysWhatIsMissing) {
    Game game = Game::developed();
    openFunction(game, "forge");
    game.tap("ring");
    EXPECT_THAT(game.findAll("face_mask_full.png"), SizeIs(2));
    game.tap("gear_craft_35.png");
    expectTurnedDown(game, "forge", "not_enough_gear_craft");
    game.tap("obtain_method");
    EXPECT_TRUE(game.shows("obtain_method_is_special"));

    game.tap("gear_craft_15.png");
    EXPECT_TRUE(game.shows("Materials:10/3") && game.showsPart("/200"));
    // There are enough materials here, so the request does go out and the limit of 40 pieces comes
    // back as the server's refusal.
    expectRefused(game, kForge, {"forge"}, {{20011, tr("too_many_gears", 40)}});
    // Too little silver opens a prompt on top, so the popups change and expectRefused doesn't fit.
    game.server().failNext(kForge, 20013);
    game.tap("forge");
    EXPECT_TRUE(game.shows(tr("not_enough_prompt", Player::status2Text(Status::Silver))));
}
