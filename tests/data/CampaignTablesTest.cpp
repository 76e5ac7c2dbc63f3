/*
 * Covers a player's campaign progress, the campaign table it points into, and the descriptions of
 * skills and scrolls. Progress is decoded in two steps: a short record picks the campaign, then a
 * detail fills in its levels, whose number comes from the table and not from the message. The
 * table tests write their own XML into the sandbox before a load, so the file has to be there
 * first. A table that fails to load still keeps the records read before the flaw.
 */
#include "RecordSamples.h"
#include "data/campaign/CampaignData.h"
#include "data/campaign/ManaPricedData.h"
#include "data/player/RewardKey.h"
#include "engine/core/Text.h"

namespace {

using namespace samples;
using testing::ElementsAre;

TEST(CampaignProgress, ADetailHasOneRecordForEachLevelOfTheTable) {
    loadTablesWithTexts({{"campaign_2", "Desert"}});
    const auto progress = decoded<CampaignData>(Wire().i32({2, 7, 1}));
    EXPECT_EQ(progress->getName(), "Desert");
    EXPECT_EQ(progress->getCampaign()->getTotalStarCount(), 18);
    // The short record names the campaign but brings no levels, so nothing is unlocked until
    // decodeDetail has run.
    EXPECT_EQ(progress->getLastUnlockLevelData(), nullptr);

    // After the leading 0 come six records of three numbers, matching the six levels. The third
    // number is the unlock flag, set in records 1, 2 and 4. The last unlocked level is therefore
    // the fourth, although the third is still locked.
    const Wire detail = Wire().i32({0, 2, 3, 1, 0, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0});
    decodeAll(progress, &CampaignData::decodeDetail, detail);
    // The shortened copies run after the full one, so the checks below also show that none of them
    // disturbed the levels.
    forEveryCut(detail, [&](YkSocketBuffer* buffer) { progress->decodeDetail(buffer); });
    const Level* last = progress->getLastUnlockLevelData()->getLevel();
    EXPECT_EQ(last, CampaignCache::getInstance()->getLevel(204));
    EXPECT_EQ(last->getCampaign(), progress->getCampaign());

    std::vector<RewardKey> drops;
    for (const auto& reward : last->getMayDropRewardArray()) drops.push_back(*RewardKey::of(*reward));
    EXPECT_THAT(drops, ElementsAre(RewardKey{RewardType::GearCraft, 23}, RewardKey{RewardType::Item, 600},
                                   RewardKey{RewardType::Item, 700}));

    // The progress is the index of the last claimed reward and the next one is shown, held within
    // the three thresholds 6, 12 and 18. -1 leads to index 0 and 6 stars, 0 to 12, while 2 and 9
    // stay at 18.
    for (const auto& [claimed, stars] : {std::pair{-5, 6}, {-1, 6}, {0, 12}, {1, 18}, {2, 18}, {9, 18}}) {
        progress->setRewardProgress(claimed);
        EXPECT_EQ(progress->getCurrentRewardThreshold(), stars) << claimed;
    }

    for (LevelData* level : progress->getLevelDataArray()) level->setIsUnlocked(false);
    EXPECT_EQ(progress->getLastUnlockLevelData(), nullptr);
    progress->getLevelDataArray().front()->setIsUnlocked(true);
    EXPECT_EQ(progress->getLastUnlockLevelData(), progress->getLevelDataArray().front());
}

TEST(CampaignProgress, WithoutACampaignItNamesWhatIsSought) {
    loadTablesWithTexts({{"energy", "Energy"}});
    // Campaign 99 is not in the table, so there are no levels and the detail ends after its first
    // number.
    const auto progress = decoded<CampaignData>(Wire().i32({99, 0, 1}));
    decodeAll(progress, &CampaignData::decodeDetail, Wire().i32(0));
    EXPECT_EQ(progress->getName(), "");
    progress->setObtainRewardType(RewardType::Resource);
    progress->setObtainTargetId(Status::Energy);
    EXPECT_EQ(progress->getName(), "Energy");
}

TEST(CampaignTables, AFlawedFileKeepsWhatCameBeforeTheGap) {
    // The second campaign has no pos_y, which ends the load after the first. The single threshold
    // is filled up with zeros to three.
    sandbox::writeDataFile("campaigns.xml", R"(
        <any campaign_reward_threshold="5" campaign_rank_threshold="1,2,3,4" title_bg_height="1" image_height_max="1"
             image_pixel_height_max="1">
        <campaign id="1" name_res_id="a" pos_x="0" pos_y="0" image="a" level_image_index="0">
            <level id="5" name="Ford" energy="1" floor_count="1" clear_times_max="1" stronghold_level="1">
                <level_reward reward_type="cake" reward_params="1" reward_single_amount="1"/>
                <level_reward reward_type="gear" reward_params="1" reward_single_amount="1"/>
                <level_reward reward_type="resource" reward_params="gold,food" reward_single_amount="1"/>
            </level>
        </campaign>
        <campaign id="2" name_res_id="a" pos_x="0" image="a" level_image_index="0"/></any>)");
    CampaignCache* campaigns = CampaignCache::getInstance();
    EXPECT_FALSE(campaigns->load());
    EXPECT_TRUE(sandbox::logged("wrong level reward type : cake") && sandbox::logged("Campaign failed to init"));
    EXPECT_THAT(campaigns->getCampaignRewardThreshold(), ElementsAre(5, 0, 0));
    EXPECT_EQ(campaigns->getCampaignArray().size(), 1u);

    const Ref<Level> level = campaigns->getLevel(5);
    // The resource reward is still at index 2, so the unknown "cake" is logged but keeps its place
    // in the array.
    EXPECT_THAT(level->getLevelRewardArray()[2]->getRewardParamArray(), ElementsAre(Status::Gold, Status::Food));
    EXPECT_EQ(level->getMayDropRewardArray().size(), 2u);
    campaigns->unload();
    // The held Ref keeps the level alive after the unload, but its link to the campaign has been
    // cleared, so code that holds a level must expect null here.
    EXPECT_EQ(level->getCampaign(), nullptr);
}

TEST(CampaignTables, DescriptionsShowSharesInPerCentAndCountsAsTheyAre) {
    struct Case {
        bool isEnemy;
        int id, showChance, showParam;
        const char* shown;
    };
    // All skills have param 150 and chance 20, so the output tells which was used: 15 is 150 as a
    // share, 150 is a count. An unfilled %d stays in the text. Own and enemy skills with the same
    // id differ, as the two rows for 8 show. Enemy skills 3, 21 and 17 show one number whatever
    // their flags say.
    const Case cases[] = {
        {false, 9, 1, 1, "20 15"},   {false, 8, 1, 1, "20 150"}, {false, 3, 1, 0, "20 %d"}, {false, 1, 0, 1, "15 %d"},
        {false, 14, 0, 1, "150 %d"}, {false, 2, 0, 0, "%d %d"},  {true, 8, 1, 1, "20 15"},  {true, 3, 1, 1, "150 %d"},
        {true, 21, 0, 0, "150 %d"},  {true, 17, 0, 1, "20 %d"},
    };
    std::string xml;
    for (const Case& skill : cases)
        xml += strFormat("<%s id='%d' name_res_id='text' image='' thumbnail='' description_res_id='text' param='150' "
                         "chance='20' show_chance='%d' show_param='%d'/>",
                         skill.isEnemy ? "campaign_enemy_skill" : "campaign_skill", skill.id, skill.showChance,
                         skill.showParam);
    // Written before loadTablesWithTexts, which loads the skill table from it.
    sandbox::writeDataFile("campaign_skill.xml", "<skills>" + xml + "</skills>");
    loadTablesWithTexts({{"text", "%d %d"},
                         {"scroll_0_description", "%d"},
                         {"scroll_1_description", "%d"},
                         {"scroll_3_description", "%d"}});

    const CampaignSkillCache* skills = CampaignSkillCache::getInstance();
    for (const Case& skill : cases)
        EXPECT_EQ(skill.isEnemy ? skills->getEnemySkill(EnemySkillId{skill.id})->getFinalDescription()
                                : skills->getSkill(skill.id)->getFinalDescription(),
                  skill.shown)
            << skill.id;
    // Scroll 0 shows the second number as a share, 300 becoming 30. Scroll 1 does so with the
    // first, 150 becoming 15, and scroll 3 shows 150 as a count. An unknown id has an empty
    // description.
    for (const auto& [id, shown] : {std::pair{0, "30"}, {1, "15"}, {3, "150"}, {99, ""}})
        EXPECT_EQ(decoded<ScrollData>(Wire().i32({id, 150, 300}))->getDescription(), shown);
}

} // namespace
