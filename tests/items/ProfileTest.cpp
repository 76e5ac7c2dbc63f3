/*
 * Plays the player's profile, the hero's skills, the captured hero and the noble titles through
 * taps, and checks texts, open popups, requests and the hero's records. Most tests start at the
 * portrait, which leads to the profile or, while the hero is captive, to the ransom. What the
 * server holds is set before the screen that shows it is opened, and refusals are armed before the
 * tap that meets them.
 */
#include "data/hero/HeroSkill.h"
#include "data/social/PrisonerParam.h"
#include "items/GearGame.h"
#include "items/ProgressGame.h"
#include "items/profile/HeroSkillDetailPopupLayer.h"
#include "items/profile/PlayerPopupLayer.h"
#include "shell/Screens.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

const Target kPortrait("frame_face.png");
const Target kCaptivePortrait("frame_face_prisoner.png");

// Asks for the current hero on each call, so no reference from before a login is kept. There must
// be a current hero, as the pointer is not checked.
Hero& hero() {
    return *me().getCurrentHero();
}

TEST(Profile, ANewNameOutlivesALostConnectionAndTheSecondPortraitCostsGold) {
    Game game = Game::inCity();
    game.tap(kPortrait);
    game.tap("rename");
    // The connection breaks while the name is still being entered, so the name has to reach the
    // server through a new login.
    loseConnection(game);
    game.tapAt(game.at(0.5f, 0.5f));
    game.type("Roland");
    game.tap("ok");
    EXPECT_EQ(me().getNickName(), "Roland");
    EXPECT_TRUE(game.shows("Roland"));

    game.tap("reselect_portrait");
    EXPECT_TRUE(game.shows("free"));
    // Without a picture chosen, "ok" must leave both the profile and the chooser open.
    game.tap("ok");
    EXPECT_THAT(game.popups(), SizeIs(2)) << "nothing is chosen yet";
    game.tap("mface_5.png");
    game.tap("ok");
    EXPECT_EQ(game.lastRequest(), Request(MessageId::PlayerChangePortrait).i32(5));
    EXPECT_EQ(topPopupTag(game), PlayerPopupLayer::kTag);
    EXPECT_EQ(hero().getPortratitID(), 5);

    // The first change was free, and this second one shows a cost, so the server can refuse it for
    // lack of gold.
    game.tap("reselect_portrait");
    EXPECT_TRUE(game.shows("cost"));
    failNext(game, MessageId::PlayerChangePortrait, Reason::NotEnough);
    game.tap("mface_1.png");
    game.tap("ok");
    EXPECT_TRUE(game.shows(tr("not_enough_prompt", Player::status2Text(Status::Gold))));
}

TEST(Profile, AGearSlotOpensItsGearOnceTheStrongholdAllows) {
    // At level 2 the ring's slot, which needs 5, is locked, while the armor's slot is already
    // open.
    Game game = Game::inCity({.prepare = [](StandIn& server) { server.setBuilding(0, 2); }});
    game.tap(kPortrait);
    EXPECT_THAT(game.findAll("tag_locked.png"), SizeIs(testing::Ge(4)));
    game.tap("face_ring.png");
    EXPECT_TRUE(game.shows(tr("level_unlock_requirement_for_gear", 5)));
    game.tap("face_armor.png");
    // The profile's "liege" is hidden while the gear is open and shows again once that is closed,
    // which tells the two screens apart.
    EXPECT_FALSE(game.shows("liege"));
    game.closePopup();
    EXPECT_TRUE(game.shows("liege"));
}

TEST(HeroSkills, ALearnedSkillUnlocksTheNextAndAResetGivesThePointsBack) {
    Game game = Game::inCity({.prepare = [](StandIn& server) { server.run("status", "player_level", 3); }});
    game.tap(kPortrait);
    game.tap("skill");
    const int points = hero().getSkillPoint();
    game.tap("reset");
    EXPECT_THAT(game.popups(), SizeIs(1)) << "there is nothing to reset";

    game.tap("bg_hero_skill_1.png");
    // The second skill needs the first one, so its detail names the requirement in place of the
    // button.
    EXPECT_FALSE(game.shows("level_up"));
    EXPECT_TRUE(game.shows(HeroSkillCache::getInstance()->getSkill(1)->getUnlockSkillName()));
    game.closePopup();
    game.tap("bg_hero_skill_0.png");
    EXPECT_EQ(game.find<HeroSkillSprite>()->getHeroSkill(), HeroSkillCache::getInstance()->getSkill(0));
    game.tap("level_up");
    EXPECT_THAT(game.findAll("1/10"), SizeIs(2)) << "in the detail and in the tree";
    game.closePopup();
    EXPECT_TRUE(game.shows(tr("current_skill_point", points - 1)));
    // Only unlocked skills show a level. Learning the first one opened three more, each still at
    // 0.
    EXPECT_THAT(game.findAll("0/10"), SizeIs(3));

    game.tap("reset");
    game.tap("ok");
    EXPECT_TRUE(game.shows(tr("current_skill_point", points)));
    // The first skill is the only one left with a level, so the reset has also locked the three
    // that depended on it.
    EXPECT_THAT(game.findAll("0/10"), SizeIs(1));
    scrollAndTap(game, "bg_hero_skill_11.png");
}

TEST(HeroSkills, ALearnedSkillThatLostItsRequirementShowsBothTheRequirementAndTheButton) {
    Game game = Game::developed();
    game.tap(kPortrait);
    game.tap("skill");
    // Set on the hero's local record, since play itself would not allow this state.
    hero().setSkillLevel(4, 1); // its requirement, the second skill at level 3, is unmet
    game.tap("bg_hero_skill_4.png");
    Node* requirement = game.findAll(HeroSkillCache::getInstance()->getSkill(4)->getUnlockSkillName()).at(0);
    Node* button = game.findAll("level_up").at(0);
    // The parts that can be seen are compared, so whatever is cut off by a surrounding view
    // doesn't count as an overlap.
    EXPECT_TRUE(Utils::getVisibleRegion(requirement).intersection(Utils::getVisibleRegion(button)).isEmpty());
}

TEST(HeroSkills, EachRefusalIsExplained) {
    Game game = Game::developed();
    game.tap(kPortrait);
    // When the status query is refused, the tap leaves the player on the profile, and a second tap
    // then opens the skills.
    failNext(game, MessageId::QueryPlayerStatus, Reason::NotFound);
    game.tap("skill");
    EXPECT_TRUE(game.shows("liege"));
    game.tap("skill");
    game.tap("bg_hero_skill_1.png");

    const std::pair<Reason, std::string> refusals[] = {
        {Reason::NoRight, "cannot_be_done_due_to_target_status"},
        {Reason::NotAllowed,
         tr("requirement") + ":" + HeroSkillCache::getInstance()->getSkill(1)->getUnlockSkillName()},
        {Reason::NotEnough, "not_enough_skill_point"},
        {Reason::Limit, "skill_level_reach_max"},
    };
    // The detail has to stay open after each refusal, as the next round taps the same button
    // again.
    for (const auto& [reason, text] : refusals) {
        failNext(game, MessageId::HeroSkillLevelUp, reason);
        game.tap("level_up");
        EXPECT_TRUE(game.shows(text)) << text;
    }
}

// The news of the capture comes from the server unasked. The captive's portrait can be tapped only
// after it has been taken in, hence the settling.
void openCapturedHero(Game& game) {
    game.server().push(static_cast<int>(MessageId::NotifyHeroCaptured));
    game.settle();
    game.tap(kCaptivePortrait);
}

TEST(CapturedHero, CountsDownUntilItIsRansomed) {
    Game game = Game::developed();
    openCapturedHero(game);
    EXPECT_TRUE(game.showsPart(tr("capturer") + ":Mordred"));
    game.advance(90s);
    // An hour less 90 seconds is 58:30. The seconds are left out of the text, so small delays
    // don't matter.
    EXPECT_TRUE(game.showsPart(tr("escape_time_remain") + ":00:58:"));

    const int gold = me().getGold();
    game.tap("rescue");
    // The price is worked out in whole numbers: 7 * 7 / 2 is 49 / 2 = 24, the same 24 that the
    // gold must fall by.
    EXPECT_TRUE(game.shows(tr("prisoner_rescue_prompt", 7 * 7 / 2)));
    game.tap("ok");
    EXPECT_TRUE(game.shows("rescue_success"));
    EXPECT_EQ(me().getGold(), gold - 24);
    EXPECT_THAT(game.popups(), IsEmpty());
    game.tap(kPortrait);
    EXPECT_EQ(topPopupTag(game), PlayerPopupLayer::kTag);
}

TEST(CapturedHero, ItsCapturerCanBeFoundOnTheMap) {
    Game game = Game::developed();
    openCapturedHero(game);
    game.tap("locate");
    // The first query is the one that goes to the capturer's place; later ones don't matter here.
    EXPECT_EQ(game.server().requests(static_cast<int>(MessageId::MapQuery)).at(0),
              Request(MessageId::MapQuery).i32(301).i32(300));
    EXPECT_EQ(YkMainLayer::currentMainLayer()->getTag(), ScreenTag::WorldMap);
}

TEST(NobleTitles, FollowThePrestigeUpToTheLast) {
    Game game = Game::developed();
    const auto& titles = PrisonerParam::getInstance()->getLevelArray();
    // Popups are closed first, because the function bar is used again for each opening, and the
    // prestige has to arrive before the screen is built from it.
    const auto openAt = [&](int64_t prestige) {
        game.closeAllPopups();
        game.server().setStatus(Status::Prestige, prestige);
        game.settle();
        openFunction(game, "demesne");
    };

    openAt(300);
    EXPECT_TRUE(game.shows(titles[2]->getName()));
    EXPECT_TRUE(game.shows("300/700"));
    EXPECT_TRUE(game.shows(tr("hero_capture_count") + ":2"));
    for (const char* counter : {"hero_execute_count", "hero_be_captured_count", "hero_be_executed_count"})
        EXPECT_TRUE(game.shows(tr(counter) + ":0"));
    // With 300 of 700 the player holds title 2, and the bonuses of the next title, 3, are shown
    // beside its own.
    for (const int title : {2, 3})
        for (const Effect* bonus : titles[title]->getEffectArray()) EXPECT_TRUE(game.shows(bonus->getTitleLeft(bonus)));

    // This is beyond the last title, so the prestige stands alone, without a goal after it or a
    // next level.
    openAt(9999);
    EXPECT_TRUE(game.shows("9999"));
    EXPECT_FALSE(game.shows(tr("next_level") + ":"));
}

} // namespace
