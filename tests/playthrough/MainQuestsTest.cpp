// The sample game from the first farm to the last battle.

#include "data/progress/FeatureUnlock.h"
#include "data/progress/Quest.h"
#include "playthrough/Newcomer.h"

#include <gmock/gmock.h>

TEST(MainQuests, LeadANewcomerThroughTheWholeGameInAnEvening) {
    Newcomer player;
    // The last one asks for a second person.
    while (player.mainQuest().getType() != QuestType::Invite) {
        const std::string quest = player.mainQuest().getDescription();
        SCOPED_TRACE(quest);
        std::printf("%3d min  %s\n", static_cast<int>(player.timePlayed() / 1min), quest.c_str());
        player.finishMainQuest();
    }

    EXPECT_LT(player.timePlayed(), 5h);
    EXPECT_LT(player.longestShortage(), 10min);
    EXPECT_THAT(player.complaints(), testing::IsEmpty());
    for (const FeatureTipGroup* tips : FeatureUnlockCache::getInstance()->getFeatureTipGroupArray())
        EXPECT_TRUE(player.hasHeardTip(tips->getId()) || tips->getId() == TipGroupId::Defeat) << tips->getId();
}
