#include "data/progress/Quest.h"
#include "data/progress/FeatureUnlock.h"
#include "items/GearGame.h"
#include "items/ProgressGame.h"
#include "items/progress/MainQuestSprite.h"
#include "items/progress/QuestListPopupLayer.h"
#include "shell/Screens.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

// Compared with what topPopupTag returns, so these must equal the tags that the popups themselves
// carry.
constexpr int kLevelUpPopup = 6900000;
constexpr int kProfile = 2500000;

// Asks the player afresh on each call, so after a claim it gives the next quest's text.
std::string mainQuestText() {
    return me().getMainQuestData()->getQuest()->getDescription();
}

// The reminder is dismissed on every call, also the second within one test, which leaves the list
// itself on top.
void openList(Game& game) {
    openFunction(game, "quest");
    game.tap("ok"); // the reminder for beginners
}

TEST(Quests, AnUnfinishedOneLeadsToItsScreenAndAFinishedOneMakesWayForTheNext) {
    Game game = Game::inCity();
    // Kept as a copy, because the old text is still needed once another quest has taken its place.
    const std::string buildFarm = mainQuestText();
    game.tap(buildFarm);
    // Even an unfinished quest sends QuestComplete, here with 1 and 0. The claim further down
    // sends 1 and 1, so the second number tells the two apart.
    EXPECT_EQ(game.lastRequest(), Request(MessageId::QuestComplete).i32(1).i32(0));
    EXPECT_EQ(topPopupTag(game), kLevelUpPopup);
    game.closePopup();

    openList(game);
    tapInRow(game, "bg_quest_building.png", "go_to");
    EXPECT_EQ(topPopupTag(game), kLevelUpPopup);
    // A single popup means that the list closed when its go-to opened the other one.
    EXPECT_THAT(game.popups(), SizeIs(1));
    game.closePopup();

    EXPECT_TRUE(game.shows("tag_arrow_gold_right.png"));
    // Finishes the quest from the server's side, without a building order. Popups that come with
    // the change are closed before the banner is checked.
    game.server().setBuilding(static_cast<int>(BuildingId::Farm), 1);
    game.settle();
    game.closeAllPopups();
    EXPECT_TRUE(game.shows("tag_chest_small.png"));
    EXPECT_FALSE(game.shows("tag_arrow_gold_right.png"));

    openList(game);
    game.tap("text_claim_reward.png");
    EXPECT_EQ(game.lastRequest(), Request(MessageId::QuestComplete).i32(1).i32(1));
    EXPECT_TRUE(game.shows("get_reward"));
    game.closePopup();
    // The list's next row in this group is quest 3. The main quest is checked separately, after
    // the list has closed.
    const Quest* buildMine = QuestGroupCache::getInstance()->getQuest(QuestGroupType::Building, 3);
    EXPECT_FALSE(game.shows(buildFarm));
    EXPECT_TRUE(game.shows(buildMine->getDescription()));
    game.closePopup();
    EXPECT_NE(mainQuestText(), buildFarm);
    EXPECT_TRUE(game.shows(mainQuestText()));
}

/// Follows the go-to of a quest from the open list.
void goTo(Game& game, int questId) {
    // The client must have settled before the main quest is read below, or the go-to would follow
    // the previous one. Calling showQuestGotoLayer directly spares finding the quest's row.
    game.server().run("quest", questId);
    game.settle();
    openList(game);
    QuestListPopupLayer::showQuestGotoLayer(me().getMainQuestData(), game.find<QuestListPopupLayer>());
    game.settle();
}

TEST(Quests, EachKindLeadsWhereItIsAdvanced) {
    Game game = Game::developed();
    const std::pair<int, MessageId> queries[] = {
        {8, MessageId::QueryCampaignData}, {14, MessageId::QueryInventory},
        {18, MessageId::MapQuery},         {22, MessageId::AllianceQueryMember},
        {28, MessageId::QueryInventory},   {37, MessageId::GemShopQuery},
        {49, MessageId::MapQuery},
    };
    for (const auto& [quest, query] : queries) {
        SCOPED_TRACE(quest);
        failNext(game, query, Reason::NotFound); // stays in the city
        goTo(game, quest);
        // Only the beginning is compared, so a query may carry arguments after its id.
        EXPECT_TRUE(game.lastRequest().bytes().starts_with(Request(query).bytes()));
        EXPECT_THAT(game.popups(), IsEmpty());
    }

    // These quests end in a popup over the city instead. 13 and 19 both lead to the profile.
    const std::pair<int, int> popups[] = {{2, 3200000}, {12, 2900000}, {13, kProfile}, {19, kProfile}, {33, 2300000}};
    for (const auto& [quest, tag] : popups) {
        SCOPED_TRACE(quest);
        goTo(game, quest);
        EXPECT_EQ(topPopupTag(game), tag);
        EXPECT_THAT(game.popups(), SizeIs(1));
        game.closeAllPopups();
    }

    game.server().push(static_cast<int>(MessageId::NotifyHeroCaptured));
    goTo(game, 15);
    EXPECT_TRUE(game.shows("rescue"));
}

TEST(Quests, ALockedFeatureAndTheInvitationLeaveTheListOpen) {
    Game game = Game::inCity();
    openList(game);
    tapInRow(game, "bg_quest_gear.png", "go_to");
    EXPECT_TRUE(game.shows(FeatureUnlockCache::getInstance()->getLockedText(Feature::Forge)));

    // Earlier steps may have sent commands already, so only the increase counts: none after
    // "cancel", exactly one after "ok".
    const size_t commands = game.java().commands().size();
    tapInRow(game, "bg_quest_invite.png", "go_to");
    game.tap("cancel");
    EXPECT_THAT(game.java().commands(), SizeIs(commands));
    tapInRow(game, "bg_quest_invite.png", "go_to");
    game.tap("ok");
    EXPECT_THAT(game.java().commands(), SizeIs(commands + 1));
    EXPECT_EQ(topPopupTag(game), QuestListPopupLayer::kTag);
}

TEST(Quests, OneThatTheTableDoesNotKnowIsLeftOut) {
    Game game = Game::inCity();
    const auto entry = [](int id) { return Wire().i32({static_cast<int>(QuestGroupType::Building), id, 0}).i64(0); };
    // Queued before the list opens and asks. The 2 matches the two entries that follow, 999 and 1,
    // of which one row must remain.
    game.server().replyToNext(static_cast<int>(MessageId::QuestQuery),
                              Wire().i32({0, 2}).add(entry(999)).add(entry(1)));
    openList(game);
    EXPECT_THAT(game.findAll("go_to"), SizeIs(1));
}

class QuestBanner : public testing::TestWithParam<Size> {};

TEST_P(QuestBanner, IsWhatTheGuidePointsAt) {
    Game game = Game::inCity({.window = GetParam(), .tips = true});
    game.advance(1s);
    game.tapAt(game.at(0.5f, 0.2f));
    // The tap goes to the centre of the pointer and not to the banner as a target, which proves
    // that the very spot shown to the player works.
    const Point pointer = game.findAll("bg_yellow_circle_glow.png").at(0)->getWorldBoundingBox().centre();
    EXPECT_TRUE(game.find<MainQuestSprite>()->getWorldBoundingBox().contains(pointer));
    game.tapAt(pointer);
    EXPECT_EQ(topPopupTag(game), kLevelUpPopup);
}

// The sizes become the test names, such as 1024x768. GoogleTest takes only letters, digits and
// underscores there, hence no decimals.
INSTANTIATE_TEST_SUITE_P(Windows, QuestBanner, testing::Values(Size(1024, 768), Size(1136, 640), Size(1400, 640)),
                         [](const auto& test) { return strFormat("%.0fx%.0f", test.param.width, test.param.height); });

} // namespace
