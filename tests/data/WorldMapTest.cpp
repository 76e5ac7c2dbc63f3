/*
 * Feeds hand-built server replies into the world map, army, wonder, lair and prestige classes and
 * checks what their getters then answer. Small builders assemble the bytes of single cells, and
 * one reply made of them is decoded before each map test, so the expected values below go back to
 * its numbers. The builders must write fields in the order the decoders read them. A virtual clock
 * is moved by hand to let shields, marches and countdowns run out.
 */
#include "data/worldmap/WorldMap.h"
#include "RecordSamples.h"
#include "data/GameData.h"
#include "data/orders/PendingOrderTroopMarch.h"
#include "data/social/PrisonerParam.h"
#include "data/worldmap/TroopArmy.h"
#include "data/worldmap/Wonder.h"
#include "engine/core/Clock.h"
#include "yk/util/Utils.h"

namespace {

using namespace samples;
using namespace std::chrono_literals;

// Kind 0 leads a city record, then row, column and level. The shield is given as milliseconds
// still to run, so 60'000 is over once the clock has moved on by 60 s.
Wire city(int row, int column, int level, int64_t owner, int64_t shield) {
    return Wire().i32({0, row, column, level}).add(summary(owner, "Ann")).i64(shield).i64(0);
}

// Kind 3 leads a camp record, with -1 where a city carries its level.
Wire camp(int row, int column, int64_t owner) {
    return Wire().i32({3, row, column, -1}).add(summary(owner, "Bob")).i32(4);
}

/// A reply for the three by three tiles of the window at (0, 0).
Wire mapReply() {
    // Each group of cells opens with its own count. The four records of this one are two cities
    // and two resource sites; a wrong count would make the decoder read the next group from the
    // wrong place.
    Wire wire = Wire().i32(4).add(city(10, 10, 10, kSelf, 60'000)).add(city(1, 2, 9, 3, 60'000));
    wire.i32({1, 14, 18, 2, Status::Food}).i64(9000).i32({1, 3, 3, 2, Status::Gold}).i64(1);
    // One count, then eight numbers for each of the two lairs.
    wire.i32({2, 2, 4, 4, 3, 1, 3, 1, 2, 2, 5, 5, 1, 99, 99, 7, 0}); // a lair, and one that no table knows
    wire.i32(2).add(camp(6, 6, kSelf)).add(camp(7, 7, 3));
    // Row 30 is one past the window's last row, 29. That record has to be read to its end and
    // dropped, or the march that closes the reply would be misread.
    wire.i32({3, 4, 29, 29, -1, 77, 8, 8, 5, 4, 30, 0, -1}); // the wonder, an unknown kind, a cell below the window
    return wire.i32({0, 0, 0, 0, 0}).i32(1).add(march(42, kSelf, 0));
}

class World : public testing::Test {
protected:
    void SetUp() override {
        loadTablesWithTexts({{"vacant_land", "Land"},
                             {"map_item_farm", "Farm"},
                             {"lair_1", "Den"},
                             {"ore", "Ore"},
                             {"map_lair_description", "Yields %s"},
                             {"occupy_coord", "Holding"},
                             {"none", "None"},
                             {"self", "Own"},
                             {"total_amount", "All"},
                             {"anti_attack", "Truce"},
                             {"fully_cnotrol", "Won in"}});
        signInAs(kSelf);
        map = makeRef<WorldMap>();
        // Centring on 10 puts the window's origin at 0, because it starts one tile of ten cells
        // early. This comes before the decode, since the reply is written for that origin.
        map->centerOn(10, 10);
        decodeAll(map, &WorldMap::decode, mapReply());
    }

    // The reference cast throws std::bad_cast if the cell holds another kind, so a wrong type ends
    // the test instead of being read as an Item. Ask only for cells inside the window, as getItem
    // gives null outside it.
    template <class Item>
    Item& cell(int row, int column) const {
        return dynamic_cast<Item&>(*map->getItem(row, column));
    }

    // Wraps the bytes an army writes in a Wire, so they can be compared with a message built by
    // hand.
    static Wire encoded(const TroopArmy* army) {
        const auto buffer = makeRef<YkSocketBuffer>();
        army->encode(buffer);
        return Wire().raw(buffer->getBytes());
    }

    Ref<WorldMap> map;
};

// The gold site at (3, 3) and the lair with unlisted ids at (5, 5) have neither picture nor name.
// An unknown kind at (8, 8) and a cell the reply never mentions, (0, 29), both read as vacant land
// instead.
TEST_F(World, EachKindOfCellHasItsPictureAndName) {
    const std::tuple<int, int, const char*, const char*> cases[] = {
        {10, 10, "map_item_city_1.png", "Ann"},
        {1, 2, "map_item_city_0.png", "Ann"},
        {14, 18, "map_item_farm_0.png", "Farm Lv2"},
        {3, 3, "", ""},
        {4, 4, "map_item_lair_1.png", "Den Lv3"},
        {5, 5, "", ""},
        {6, 6, "map_item_self_camp_0.png", "Bob"},
        {7, 7, "map_item_other_camp_0.png", "Bob"},
        {29, 29, "map_item_wonder_0.png", ""},
        {8, 8, "", "Land"},
        {0, 29, "", "Land"},
    };
    for (const auto& [row, column, image, name] : cases) {
        SCOPED_TRACE(testing::Message() << row << "," << column);
        const WorldMapItem* item = map->getItem(row, column);
        EXPECT_EQ(item->getImageName(), image);
        EXPECT_EQ(item->getDisplayName(), name);
        EXPECT_EQ(std::pair(item->getRow(), item->getColumn()), std::pair(row, column));
    }
    EXPECT_EQ(map->getItem(30, 0), nullptr);
    EXPECT_EQ(map->getItem(0, -1), nullptr);

    const auto& lair = cell<WorldMapItemLair>(4, 4);
    EXPECT_EQ(lair.getMapLairLevel()->getStamina(), 14);
    EXPECT_EQ(lair.getMapLair()->getDescription(lair.getParamIndex()), "Yields Ore");
    EXPECT_EQ(lair.getMapLair()->getDescription(3), "");
}

// The city is compared by address, so swapping it for an equal new object would normally fail too.
// Nothing may be replaced before the whole reply has been read.
TEST_F(World, ACutReplyLeavesTheWindowAsItWas) {
    const WorldMapItem* before = map->getItem(10, 10);
    forEveryCut(mapReply(), [&](YkSocketBuffer* buffer) { map->decode(buffer); });
    EXPECT_EQ(map->getItem(10, 10), before);
    EXPECT_EQ(map->getPendingTroopMarchArray().size(), 1u);
}

TEST_F(World, TheWindowStartsATileEarlyAndStaysInsideTheWorld) {
    // 57 lies in the tile from 50, so the window starts at 40. 5 and 19 are held at 0, and 598
    // would give 580 but is held at 570, so that thirty cells still end at 599.
    for (const auto& [position, origin] : {std::pair{57, 40}, {5, 0}, {19, 0}, {20, 10}, {598, 570}}) {
        EXPECT_EQ(map->row2BaseRow(position), origin);
        EXPECT_EQ(map->column2BaseColumn(position), origin);
    }
    const int size = GameData::getInstance()->getWorldMapSize();
    EXPECT_EQ(
        (std::vector{map->getRowAllowMin(), map->getRowAllowMax(), map->getColumnAllowMin(), map->getColumnAllowMax()}),
        (std::vector{0, size, 0, size}));
    // Four different values, so a setter that wrote to a neighbouring limit would show.
    map->setRowAllowMin(1);
    map->setRowAllowMax(2);
    map->setColumnAllowMin(3);
    map->setColumnAllowMax(4);
    EXPECT_EQ(
        (std::vector{map->getRowAllowMin(), map->getRowAllowMax(), map->getColumnAllowMin(), map->getColumnAllowMax()}),
        (std::vector{1, 2, 3, 4}));
}

TEST_F(World, TheOwnCityGoesByThePlayersEffectsAndOthersByTheMap) {
    EXPECT_TRUE(cell<WorldMapItemCity>(1, 2).isAntiAttack());
    EXPECT_FALSE(cell<WorldMapItemCity>(1, 2).isAntiScout());
    // The reply gives this city a 60 s shield as well, but for the player's own city it does not
    // count.
    EXPECT_FALSE(cell<WorldMapItemCity>(10, 10).isAntiAttack());

    Player::getInstance()->addEffectData(decoded<EffectData>(Wire().i32({34, 1, 0}).i64(90'000)));
    // After 60 s the shield of the other city has just ended, while the player's effect of 90 s
    // has 30 s left.
    advanceVirtualClock(60s);
    EXPECT_FALSE(cell<WorldMapItemCity>(1, 2).isAntiAttack());
    EXPECT_TRUE(cell<WorldMapItemCity>(10, 10).isAntiAttack());
}

TEST_F(World, AHarvestWaitsAtTheSiteUntilConfirmedAndEndsAtHome) {
    PendingOrderTroopMarch* harvest = map->getPendingOrderTroopMarch(42, kSelf);
    ASSERT_NE(harvest, nullptr);
    // The id alone does not find a march; the owner must match too.
    EXPECT_EQ(map->getPendingOrderTroopMarch(42, 3), nullptr);
    EXPECT_EQ(map->getDoingTroopMarch(10, 10, nullptr), nullptr);

    advanceVirtualClock(70s);
    EXPECT_EQ(map->getDoingTroopMarch(14, 18, nullptr), harvest);
    // Given the march just found, the search has no further one to offer.
    EXPECT_EQ(map->getDoingTroopMarch(14, 18, harvest), nullptr);
    // By the clock the troops are at the site, but the work has not begun until the server status
    // says so.
    EXPECT_EQ(map->getBeginDoingTroopMarch(14, 18), nullptr);

    harvest->setServerStatus(2);
    EXPECT_EQ(map->getBeginDoingTroopMarch(14, 18), harvest);

    advanceVirtualClock(80s);
    EXPECT_EQ(map->getDoingTroopMarch(14, 18, nullptr), nullptr);
    EXPECT_EQ(harvest->getCurrentCoord(), Point(10, 10));
}

TEST_F(World, AnArmyIsNamedInRequestsByItsMarchOrItsCell) {
    // The fourth number tells what follows: 0 an order, 1 a camp's cell, 2 a city's cell.
    const auto marching = decoded<TroopArmy>(Wire().i32({20, 50, 4, 0}).add(march(42, 3, 0)));
    // A march is named by 0, its owner and its id, a camp below by 1, its row and its column.
    EXPECT_EQ(encoded(marching), Wire().i32(0).i64(3).i32(42));
    EXPECT_EQ(marching->getImageName(), "bg_army_status_harvest.png");
    EXPECT_EQ(marching->getDescription(), "Own:20 All:50");
    EXPECT_TRUE(marching->canSpeedUp());
    EXPECT_EQ(decoded<TroopArmy>(Wire().i32({20, 50, 4, 0}).add(march(42, 3, 1)))->getDescription(), "All:50");

    const auto camped = decoded<TroopArmy>(Wire().i32({0, 50, 4, 1}).add(camp(6, 9, 3)));
    EXPECT_EQ(encoded(camped), Wire().i32({1, 6, 9}));
    // X is the column and Y the row, so row 6, column 9 turns round to X:9,Y:6. Point takes the
    // same order.
    EXPECT_EQ(camped->getName(), "Holding(X:9,Y:6)");
    EXPECT_EQ(camped->getCurrentCoord(), Point(9, 6));
    EXPECT_EQ(decoded<TroopArmy>(Wire().i32({0, 50, 4, 2}).add(city(1, 2, 1, 3, 0)))->getName(), "HoldingAnn");
}

TEST_F(World, AnArmyOfAnUnexpectedKindHasNoLeader) {
    const Wire buildingOrder = Wire().i32({0, 42}).i64(1).i64(1).i32({0, 1, 2});
    const Wire wonderCell = Wire().i32({4, 1, 1, 1});
    // An unlisted tag, an order that is no march and a cell without a leader must all decode
    // without failing.
    for (const Wire& tail : {Wire().i32(3), Wire().i32(0).add(buildingOrder), Wire().i32(1).add(wonderCell)}) {
        const auto army = decoded<TroopArmy>(Wire().i32({0, 50, 4}).add(tail));
        EXPECT_EQ(army->getLeader(), nullptr);
        EXPECT_FALSE(army->canSpeedUp());
    }
    // The building order has id 42, yet it is not sent: without a march both ids become -1.
    EXPECT_EQ(encoded(decoded<TroopArmy>(Wire().i32({0, 50, 4, 0}).add(buildingOrder))), Wire().i32(0).i64(-1).i32(-1));
}

TEST_F(World, TheWonderCountsDownItsTruceOrElseItsControl) {
    // Copies the holder's bytes, then adds 61 s of control and the given truce, where -1 means
    // none. The holder starts with a flag for the alliance, and after its name comes one for the
    // king.
    const auto wonder = [](const Wire& holder, int64_t truce) {
        return decoded<Wonder>(Wire(holder).i32({2, 1}).i64(61'000).i64(truce).i32({300, 301}));
    };
    const auto vacant = wonder(Wire().i32(0), -1);
    // Control still has 61 s to run here, but without a holder the status stays empty.
    EXPECT_EQ(vacant->getAllianceName() + vacant->getKingName() + vacant->getStatusText(), "NoneNone");
    // A running truce is shown ahead of the control time.
    EXPECT_EQ(wonder(Wire().i32(1).str("Owls").i32(0), 5000)->getStatusText(), "Truce:00:00:05");

    const auto held = wonder(Wire().i32(1).str("Owls").i32(1).add(summary(3, "Ann")).i32(9), -1);
    EXPECT_EQ(held->getKingName(), "Ann");
    EXPECT_EQ(held->getStatusText(), "Won in:00:01:01");
    advanceVirtualClock(2min);
    // Two minutes are more than the 61 s, and the countdown stops at zero instead of going
    // negative.
    EXPECT_EQ(held->getStatusText(), "Won in:00:00:00");

    held->setControlEndTime(Utils::currentTimeMillis() + 4000);
    EXPECT_EQ(held->getStatusText(), "Won in:00:00:04");
    vacant->setKing(held->getKing());
    vacant->setTruceTimeEndTime(Utils::currentTimeMillis() + 3000);
    EXPECT_EQ(vacant->getKingName() + vacant->getStatusText(), "AnnTruce:00:00:03");
}

TEST(Lairs, ABrokenLevelStopsTheLoadWhereItStands) {
    // The level in the middle has nothing but an id. Lair 1 before it stays loaded, and lair 2
    // after it is never reached.
    sandbox::writeDataFile("map_lair.xml", R"(<lairs>
        <map_lair id="1" name_res_id="a" image="a" clear_times_max="1" reward_type="gear_craft" reward_param="1"/>
        <map_lair_level id="1"/>
        <map_lair id="2" name_res_id="a" image="a" clear_times_max="1" reward_type="item" reward_param="1"/></lairs>)");
    MapLairCache* lairs = MapLairCache::getInstance();
    EXPECT_FALSE(lairs->load());
    EXPECT_TRUE(sandbox::logged("MapLairLevel failed to init") && sandbox::logged("MapLair failed to init"));
    EXPECT_EQ(lairs->getMapLair(1)->getDescription(0), "");
    EXPECT_EQ(lairs->getMapLair(2), nullptr);
}

TEST(Prestige, TheStepsOfTheFileAddUp) {
    loadTablesWithTexts(); // steps of 0, 100, 200, 400 and 800
    const auto levelOf = [](const PrisonerPrestigeLevel* level) { return level ? level->getLevel() : 0; };
    // The steps add up to thresholds of 0, 100, 300, 700 and 1500. So 699 is still level 3, -1 is
    // below the first level and has no next one either, and 1500 is the last. Zero stands for a
    // null level.
    for (const auto [prestige, current, next] :
         {std::array{-1, 0, 0}, {99, 1, 2}, {100, 2, 3}, {699, 3, 4}, {1500, 5, 0}}) {
        EXPECT_EQ(levelOf(PrisonerParam::getInstance()->getCurrentLevel(prestige)), current) << prestige;
        EXPECT_EQ(levelOf(PrisonerParam::getInstance()->getNextLevel(prestige)), next) << prestige;
    }
}

} // namespace
