/*
 * Checks the building and research tables against small XML snippets put together by the helpers
 * at the top. The fixture supplies the texts and a signed-in player, whose building levels and
 * research records decide whether a prerequisite holds. A test loads its table, changes the
 * player's state and asks the same objects again, so their answers must follow the player and not
 * be fixed at load time. Other tests cover levels outside the table and entries that cannot be
 * read.
 */
#include "SmallTables.h"
#include "data/city/GfxEffectParam.h"
#include "data/city/Research.h"
#include "data/city/ResearchGraph.h"
#include "engine/scene/Node.h"
#include "support/Pictures.h"
#include "support/Sandbox.h"
#include "support/Wire.h"

#include <gmock/gmock.h>

using enum BuildingId;

namespace {

std::string needs(const char* type, int id, int level, int group) {
    return formatText("<prerequisite type='%s' param='%d' sub_param='%d' group='%d'/>", type, id, level, group);
}

std::string needs(BuildingId id, int level, int group) {
    return needs("build_level", static_cast<int>(id), level, group);
}

// The element name is a parameter because buildings and research use different tags for levels of
// the same shape.
std::string level(const char* element, int number, const std::string& children) {
    return formatText("<%s level='%d' duration='1000'>%s</%s>", element, number, children, element);
}

std::string capacity(int amount) {
    return formatText("<effect type='food_capacity' param='%d' sub_param='0'/>", amount);
}

class CityTables : public testing::Test {
protected:
    void SetUp() override {
        small::texts({{"farm", "Farm"},
                      {"mine", "Mine"},
                      {"store", "Store"},
                      {"ploughs", "Ploughs"},
                      {"build_building_prerequisite", "Needs %s level %d"}});
        small::signIn();
    }

    /// Loads a farm, a mine and a storage house with the given children, and returns the last.
    static Building* loadStore(const std::string& children) {
        // The farm and the mine are loaded too, so that prerequisites naming them find a building
        // and its name. Loading again replaces the table.
        EXPECT_TRUE(small::loadBuildings(small::building(Farm, "farm") + small::building(Mine, "mine")
                                         + small::building(StorageHouse, "store", children)));
        return BuildingCache::getInstance()->getBuilding(StorageHouse);
    }

    static Research* loadResearch(const std::string& levels) {
        EXPECT_TRUE(
            small::load<ResearchCache>("<research id='7' name_res_id='ploughs' image=''>" + levels + "</research>"));
        return ResearchCache::getInstance()->getResearch(7);
    }
};

} // namespace

TEST_F(CityTables, PrerequisitesOfOneGroupAreAlternativesExceptForTheFirstLevel) {
    loadResearch("");
    Building* store =
        loadStore(level("building_level", 1, needs(Farm, 3, 1) + needs("research_level", 7, 2, 2) + needs(Mine, 3, 1)));
    const auto& groups = store->getLevelArray()[0]->getPrerequisiteGroupArray();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0]->getText(), "Farm Lv3/Mine Lv3");
    EXPECT_EQ(groups[1]->getText(), "Ploughs Lv2");
    EXPECT_FALSE(groups[0]->isQualified());

    const BuildingData unbuilt(store, 0);
    small::setBuildingLevel(Mine, 3);
    EXPECT_TRUE(groups[0]->isQualified());
    // The mine alone satisfies group 1, but the first-level check wants every building that is
    // named, and the farm is still missing.
    EXPECT_FALSE(unbuilt.isFirstLevelBuildingPrerequisiteMeet());

    small::setBuildingLevel(Farm, 3);
    EXPECT_TRUE(unbuilt.isFirstLevelBuildingPrerequisiteMeet()) << "the research is not looked at";
    // The text names the first building prerequisite, and does so even when it is already met.
    EXPECT_EQ(unbuilt.getFirstLevelBuildingPrerequisiteText(), "Needs Farm level 3");
}

TEST_F(CityTables, LevelsOutsideTheTableAnswerNothing) {
    Building* store = loadStore(level("building_level", 1, capacity(100)) + level("building_level", 2, capacity(250)));
    const Effect next(EffectType::FoodCapacity, 250);
    const Effect other(EffectType::OreCapacity, 1);
    // The index counts from 0, so 0 is level 1, the one before the level that gives 250. Effects
    // are matched by type: the argument holds 250 and the answer is 100.
    EXPECT_EQ(store->getPrevEffect(0, &next)->getParam(), 100);
    EXPECT_EQ(store->getPrevEffect(0, &other), nullptr);
    EXPECT_EQ(store->getPrevEffect(-1, &next), nullptr);
    EXPECT_EQ(store->getPrevEffect(2, &next), nullptr);
    // The answer is a level number, not an index, and the amount has to match exactly: 249 finds
    // nothing although level 2 gives more.
    EXPECT_EQ(store->getBuildingLevelByEffect(EffectType::FoodCapacity, 250), 2);
    EXPECT_EQ(store->getBuildingLevelByEffect(EffectType::FoodCapacity, 249), -1);

    const Research* research =
        loadResearch(level("research_level", 1, capacity(100)) + level("research_level", 2, capacity(250)));
    EXPECT_EQ(research->getPrevEffect(0, &next)->getParam(), 100);
    for (const int index : {-1, 2}) EXPECT_EQ(research->getPrevEffect(index, &next), nullptr);
    EXPECT_EQ(research->getPrevEffect(1, &other), nullptr);
    EXPECT_EQ(ResearchData(ResearchCache::getInstance()->getResearch(7), 1).getLevelMax(), 2);
    // Without a research behind it, a record reports 0 levels.
    EXPECT_EQ(ResearchData().getLevelMax(), 0);

    BuildingData held;
    held.decode(Wire().i32({8, 2}).buffer());
    EXPECT_EQ(held.getCurrentBuildingLevel()->getLevel(), 2);
    // The same object is decoded again each time, so a failed lookup must also clear the level
    // found before. INT32_MIN matters because taking 1 from it to get an index would overflow.
    for (const auto [id, number] : {std::array{8, 0}, {8, 3}, {8, INT32_MIN}, {99, 1}}) {
        held.decode(Wire().i32({id, number}).buffer());
        EXPECT_EQ(held.getCurrentBuildingLevel(), nullptr);
        // With no level to look at there is nothing to fulfil, so the check passes, even for the
        // unknown building 99.
        EXPECT_TRUE(held.isFirstLevelBuildingPrerequisiteMeet());
    }
}

TEST_F(CityTables, ABuildingOpensAtItsStrongholdLevelAndNeedsNoPicturesForItsDecorations) {
    ASSERT_TRUE(small::loadBuildings(small::building(Stronghold, "farm")
                                     + small::building(StorageHouse, "store", R"(<gfx_effect_param type="shift"
                                           image="cart.png" bounds="0.5,0.25" end_pos="1,2" duration="3"/>)")));
    const Building* store = BuildingCache::getInstance()->getBuilding(StorageHouse);
    EXPECT_FALSE(store->isUnlocked());
    small::setBuildingLevel(Stronghold, 1);
    // The storage house opens at stronghold level 2, so level 1 is still too low.
    EXPECT_FALSE(store->isUnlocked());
    small::setBuildingLevel(Stronghold, 2);
    EXPECT_TRUE(store->isUnlocked());
    EXPECT_EQ(store->getGfxEffectParamArray().size(), 1u);
    // cart.png was never loaded. The decoration is kept all the same and the list of effect
    // resources stays empty.
    EXPECT_TRUE(store->getEffectResArray().empty());
}

TEST_F(CityTables, ABuildingIsShownToScaleWithTheTallest) {
    pictures::load("store.png", 300, 200);
    const auto city = makeRef<Node>();
    city->setContentSize({2000, 1000});
    const Size size = loadStore("")->getDisplaySize(city);
    // The size is a share of the city's: 0.25 x 1000 = 250 high and 0.1875 x 2000 = 375 wide,
    // which keeps the picture's ratio of 300 to 200.
    EXPECT_FLOAT_EQ(size.height, 0.25f);
    EXPECT_FLOAT_EQ(size.width, 0.1875f);
}

TEST_F(CityTables, AResearchIsUnlockedWhenEveryGroupOfItsNextLevelHolds) {
    loadStore("");
    // Farm and mine are in different groups, so both are needed, unlike alternatives within one
    // group. The unknown "weather" does not fail the load, but level 2 can then never be reached
    // by meeting its prerequisites.
    Research* research = loadResearch(level("research_level", 1, needs(Farm, 1, 0) + needs(Mine, 1, 1))
                                      + level("research_level", 2, needs("weather", 0, 0, 0)));
    EXPECT_TRUE(sandbox::logged("wrong building prerequisite type: weather"));
    small::setBuildingLevel(Farm, 1);
    EXPECT_FALSE(research->isUnlocked());
    small::setBuildingLevel(Mine, 1);
    EXPECT_TRUE(research->isUnlocked());

    const auto progress = makeRef<ResearchData>(research, 1);
    // The player keeps this very object, so the setLevel calls below are seen by isUnlocked
    // without adding it again.
    Player::getInstance()->addResearchData(progress);
    EXPECT_FALSE(research->isUnlocked());
    // Level 2 is the last in the table. From there on no next level is left to check, and the
    // answer is true even for 3.
    for (const int finished : {2, 3}) {
        progress->setLevel(finished);
        EXPECT_TRUE(research->isUnlocked());
    }
}

TEST_F(CityTables, ATreeSkipsWhatItCannotDraw) {
    const Research* research = loadResearch("");
    // Unreadable entries are logged and passed over while the load still succeeds, unlike the item
    // table, which stops at an incomplete record.
    ASSERT_TRUE(small::load<ResearchGraphCache>(R"(
        <research_graph_trap type="line" pos_x="10" pos_y="90" pos_x_end="10" pos_y_end="20"/>
        <research_graph_trap type="arrow"/>
        <research_graph_trap type="node" pos_x="1"/>
        <research_graph_trap type="research" research_id="7"/>
        <research_graph_troop/>)"));
    for (const char* line : {"wrong graph type!!", "no graph type!!", "ResearchGraph failed to init"})
        EXPECT_TRUE(sandbox::logged(line)) << line;

    const ResearchGraphCache* table = ResearchGraphCache::getInstance();
    EXPECT_EQ(table->getGraphArrayByGroup(ResearchGroup{3}), nullptr);
    const auto& tree = *table->getGraphArrayByGroup(ResearchGroup::Trap);
    ASSERT_EQ(tree.size(), 2u);
    const auto& line = dynamic_cast<const ResearchGraphLine&>(*tree[0]);
    EXPECT_FALSE(line.isHorizontal());
    // The length is signed, end minus start: 20 - 90 = -70. The centre is (90 + 20) / 2 = 55.
    // Equal x positions make the line vertical.
    EXPECT_EQ(line.getLength(), -70);
    EXPECT_EQ(line.getCenterPosY(), 55);
    EXPECT_EQ(dynamic_cast<const ResearchGraphResearch&>(*tree[1]).getResearch(), research);
}

TEST_F(CityTables, ABuildingKeepsTheDecorationsThatCanBeRead) {
    const Building* store = loadStore(R"(
        <gfx_effect_param type="shift" image="cart.png" bounds="0.5,0.25" end_pos="1,2" duration="3" flip_x="2"/>
        <gfx_effect_param type="rotate" z_order="1" image="wheel.png" bounds="0,0,1,1"/>
        <gfx_effect_param type="smoke"/>
        <gfx_effect_param/>
        <gfx_effect_param type="star_shine" z_order="4" image="star.png" star_color="255,204,17" bounds="0,0,1,1"
            star_height="0.3" star_count="5" wait_duration="1" fade_in_duration="2" keep_duration="3"
            fade_out_duration="4"/>)");
    // Compares the whole log, so an extra message or another order fails the test.
    EXPECT_THAT(sandbox::logLines(),
                testing::ElementsAre("GfxEffectParam failed to init", "GfxEffectRotateParam failed to init",
                                     "wrong gfx effect type!!", "no gfx effect type!!"));
    const auto& decorations = store->getGfxEffectParamArray();
    // The shift at the start and the star shine at the end remain, so a bad entry does not stop
    // those after it.
    ASSERT_EQ(decorations.size(), 2u);
    const auto& shift = dynamic_cast<const GfxEffectShiftParam&>(*decorations[0]);
    // Bounds given as two numbers leave width and height at 0.
    EXPECT_EQ(shift.getBounds(), Rect(0.5f, 0.25f, 0, 0));
    EXPECT_EQ(shift.getEndPos(), Point(1, 2));
    // A flip_x of 2 does not count as true.
    EXPECT_FALSE(shift.getFlipX());
    const auto& stars = dynamic_cast<const GfxEffectStarShineParam&>(*decorations[1]);
    EXPECT_EQ(stars.getZOrder(), 4);
    EXPECT_EQ(stars.getStarColor(), (Color{255, 204, 17}));
    EXPECT_EQ(stars.getKeepDuration(), 3);
}
