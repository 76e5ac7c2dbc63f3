// The map, marches, armies and the wonder.

#include "data/worldmap/WorldMapCoord.h"
#include "protocol/alliance/ProtocolAllianceArmyJoin.h"
#include "protocol/army/ProtocolArmyQueryDetail.h"
#include "protocol/army/ProtocolArmyQueryList.h"
#include "protocol/army/ProtocolArmyQueryRallyStatus.h"
#include "protocol/army/ProtocolArmyReturn.h"
#include "protocol/map/MarchRequest.h"
#include "protocol/map/ProtocolMapAttackCamp.h"
#include "protocol/map/ProtocolMapAttackCity.h"
#include "protocol/map/ProtocolMapAttackLair.h"
#include "protocol/map/ProtocolMapAttackLairLevel.h"
#include "protocol/map/ProtocolMapAttackLairResult.h"
#include "protocol/map/ProtocolMapAttackWonder.h"
#include "protocol/map/ProtocolMapBookmarkDelete.h"
#include "protocol/map/ProtocolMapBookmarkQuery.h"
#include "protocol/map/ProtocolMapBookmarkSave.h"
#include "protocol/map/ProtocolMapCamp.h"
#include "protocol/map/ProtocolMapGarrison.h"
#include "protocol/map/ProtocolMapHarvest.h"
#include "protocol/map/ProtocolMapLairAutoRun.h"
#include "protocol/map/ProtocolMapPlayerQuery.h"
#include "protocol/map/ProtocolMapQuery.h"
#include "protocol/map/ProtocolMapScout.h"
#include "protocol/map/ProtocolMapTeleport.h"
#include "protocol/wonder/ProtocolAssignWonderTitle.h"
#include "protocol/wonder/ProtocolBuildingQueryWonder.h"
#include "protocol/wonder/ProtocolBuildingQueryWonderEnemies.h"
#include "protocol/wonder/ProtocolBuildingQueryWonderGarrison.h"
#include "protocol/wonder/ProtocolBuildingQueryWonderTitle.h"
#include "protocol/wonder/ProtocolBuildingWonderTax.h"
#include "protocol/wonder/ProtocolUnassignWonderTitle.h"
#include "support/messages/Samples.h"

namespace sample {
namespace {

// Makes a map cell at 5/6, the position that the requests below must send.
template <class Cell = WorldMapItem>
Ref<Cell> cell() {
    const auto item = makeRef<Cell>();
    // The qualified call runs the base class's decode even for a resource or lair cell. These
    // three values are enough for it, and whatever a derived class adds keeps its initial state.
    item->WorldMapItem::decode(fields({5, 6, 1}).buffer());
    return item;
}

/// Nine tiles, of which the last holds a resource site, and one march.
Wire area() {
    // The last tile carries its own position, 55/66, which is where the map query's getter looks
    // for it. The 1 before the march is the number of marches.
    return fields({0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 55, 66, 1, 800001, i64(500), 1, march(70, 8)});
}

/// Adds the answers that all marches share.
Row& marches(Row& row, const std::string& alsoChanged = "") {
    // The row's class must derive from MarchRequest, or the cast in the getters throws. The two
    // failures share a reason: with a record after the troop id the warriors become 3/5/0, and
    // with the bare id 301 there is no troop data and no change. The row is returned so that a
    // caller can add further answers.
    return row.telling(GETTERS(MarchRequest, m.getPendingOrder(), m.getTroopData()))
        .succeeds({warriors(8, 5, 12), gold(7), march(23, 7)}, "troop201=8/5/12 gold=7 order23=9000 " + alsoChanged,
                  "some none")
        .fails(20009, {201, 201, 3, 5, 0}, "troop201=3/5/0", "none some")
        .fails(20009, {301}, "", "none none");
}

void addMapMessages(Table& table) {
    // Level 1 is read from the tile at 55/66, so the map must have stored the last of the nine
    // tiles under the right position.
    table.request(40601, MAKE(ProtocolMapQuery, given().map, 55, 66), {55, 66})
        .telling(GETTERS(ProtocolMapQuery, m.getWorldMap()->getItem(55, 66)->getLevel()))
        .succeeds({area()}, "map=40/50/1", "1");
    // Saving leaves the model's bookmarks alone; the query in the next row is what replaces them.
    table.request(40602, MAKE(ProtocolMapBookmarkSave, "Mine", 5, 6), {"Mine", 5, 6}).succeeds();
    table.request(40603, MAKE(ProtocolMapBookmarkQuery))
        .succeeds({2, "Mine", 5, 6, "Lair", 7, 8}, "bookmarks=Mine,Lair");
    // The deletion leaves no bookmarks, which is worded as "bookmarks=" with nothing after it.
    table.request(40604, MAKE(ProtocolMapBookmarkDelete, 3, 4), {3, 4}).succeeds({}, "bookmarks=");
    // The cell is not sent, just the player's id. The reply is written into the given player, so
    // Bo becomes Rex.
    table.request(40606, MAKE(ProtocolMapPlayerQuery, cell(), given().other), {i64(8)})
        .succeeds({contact(8, "Rex"), i64(0)}, "other=8/Rex/900");
    // With no map the position goes out as -1, -1 and the last value is 0. With a map, in the next
    // row, that value is 1 and the reply ends with the new area, which the message must put into
    // the map.
    table.request(40616, MAKE(ProtocolMapTeleport, nullptr, -1, -1), {-1, -1, 0})
        .succeeds({1000, 1, 55, 66}, "item1000=1 position=55/66");
    table.request(40616, MAKE(ProtocolMapTeleport, given().map, 55, 66), {55, 66, 1})
        .succeeds({1050, 1, 55, 66, area()}, "item1050=1 position=55/66 map=0/0/1");
}

void addMarchMessages(Table& table) {
    // The troops as each march sends them: two kinds, 12 of 201 and 0 of 301. A kind with no
    // troops is still sent, so the count stays 2.
    const Wire troops = fields({2, 201, 12, 301, 0});

    marches(table.request(40322, MAKE(ProtocolAllianceArmyJoin, given().army, given().troops), {1, 3, 4, troops}));
    marches(
        table.request(40605, MAKE(ProtocolMapHarvest, cell<WorldMapItemResource>(), given().troops), {5, 6, troops}));
    // Attacking a city or a camp also ends effect 34, though the reply does not mention it. The
    // other marches must leave the effect in place, so they pass no extra change.
    marches(table.request(40607, MAKE(ProtocolMapAttackCity, cell(), given().troops, 8, 2), {5, 6, i64(8), 2, troops}),
            "effect34=gone");
    marches(table.request(40609, MAKE(ProtocolMapCamp, cell(), given().troops), {5, 6, troops}));
    marches(table.request(40610, MAKE(ProtocolMapGarrison, given().other, given().troops), {i64(8), 30, 40, troops}));
    // Without a target player the id and both coordinates go out as -1. In the row above, 30 and
    // 40 come from the player's own position.
    marches(table.request(40610, MAKE(ProtocolMapGarrison, nullptr, given().troops), {i64(-1), -1, -1, troops}));
    // The fourth answer is for lairs alone: with reason 20013 the reply brings the energy, and the
    // troops stay untouched.
    marches(table.request(40611, MAKE(ProtocolMapAttackLair, cell<WorldMapItemLair>(), given().troops), {5, 6, troops}))
        .fails(20013, {energy(7)}, "energy=7");
    marches(table.request(40614, MAKE(ProtocolMapAttackWonder, given().troops, 2), {2, troops}));
    marches(table.request(40615, MAKE(ProtocolMapAttackCamp, cell(), given().troops, 8), {5, 6, i64(8), troops}),
            "effect34=gone");
    // A scout takes no troops and its reply has ore instead of a troop record, so it does not go
    // through marches.
    table.request(40608, MAKE(ProtocolMapScout, cell(), 8), {5, 6, i64(8)})
        .telling(GETTERS(ProtocolMapScout, m.getPendingOrder()))
        .succeeds({ore(7), gold(8), march(23, 7)}, "ore=7 gold=8 order23=9000", "some");
    table.request(40608, MAKE(ProtocolMapScout, nullptr, -1), {-1, -1, i64(-1)}).fails(20013, {ore(7)}, "ore=7");
}

void addLairMessages(Table& table) {
    // The 102 in front of the run is its level and replaces 101. The failure brings the energy
    // alone and leaves the run as it was.
    table.request(40612, MAKE(ProtocolMapAttackLairLevel, makeRef<WorldMapCoord>(3, 4), given().army), {1, 3, 4})
        .succeeds({102, run(40), energy(7)}, "run=102/1/40/0/some/some energy=7")
        .fails(20013, {energy(7)}, "energy=7");
    // The model starts at level 3 with 10 experience. Progress 4, 10 therefore shows up as level=4
    // alone and counts as a level-up, while 3, 11 in the failure shows up as exp=11 alone. That
    // failure also brings new counts for item 100 and craft 10.
    table.request(40613, MAKE(ProtocolMapAttackLairResult), {i64(30), i64(-30), 0, i64(0), 0})
        .telling(GETTERS(ProtocolMapAttackLairResult, m.getExpGain(), m.getIsLevelUp()))
        .succeeds({energy(7), i64(90), 2, goldNotices(8), heroProgress(4, 10, 2)},
                  "energy=7 lairArmies=2 gold=8 level=4", "90 1")
        .fails(20019, {1, chips(7), 1, 10, 9, heroProgress(3, 11, 2)}, "item100=7 craft10=9 exp=11");
    // One reply both rewards the player and clears the run: its level becomes -1 and its two
    // records go. The failure has the same tail as the one above and keeps the run.
    table.request(40617, MAKE(ProtocolMapLairAutoRun, given().army), {1, 3, 4})
        .succeeds({energy(7), 3800, 1, i64(90), 2, goldNotices(8), 0, heroProgress(3, 11, 2)},
                  "energy=7 item3800=1 lairArmies=2 gold=8 run=-1/1/0/0/none/none exp=11")
        .fails(20019, {1, chips(7), 1, 10, 9, heroProgress(3, 11, 2)}, "item100=7 craft10=9 exp=11");
}

void addArmyMessages(Table& table) {
    const Wire unit = fields({i64(7), "Ada", 201, 12});

    // The player's 2 armies and the enemy's 3 add up to armies=5, although the list holds a single
    // march.
    table.request(40651, MAKE(ProtocolArmyQueryList, ArmyListMode::Hostile), {1})
        .telling(GETTERS(ProtocolArmyQueryList, m.getSelfArmyCount(), m.getEnemyArmyCount(), m.getArmyArray()))
        .succeeds({2, 3, 1, 12, 12, 1, 0, march(70, 8)}, "armies=5", "2 3 1");
    // The second answer is a successful reply whose own first value is 0: both unit lists stay
    // empty, but the ore that follows must still be stored.
    table.request(40652, MAKE(ProtocolArmyQueryDetail, given().army, false), {0, 1, 3, 4})
        .telling(
            GETTERS(ProtocolArmyQueryDetail, m.getIsSuccess(), m.getSelfUnitArray(), m.getReinforcementUnitArray()))
        .succeeds({1, ore(7), 1, unit, 2, unit, unit}, "ore=7", "1 1 2")
        .succeeds({0, ore(7)}, "ore=7", "0 0 0");
    table.request(40653, MAKE(ProtocolArmyReturn, given().army), {1, 3, 4}).succeeds({2}, "lairArmies=2");
    table.request(40654, MAKE(ProtocolArmyQueryRallyStatus, given().army), {1, 3, 4})
        .telling(GETTERS(ProtocolArmyQueryRallyStatus, m.getArmyAmount(), m.getArmyCapacity(), m.getArmySlotArray()))
        .succeeds({12, 90, 1, 1, "Bo", i64(8), 12}, "", "12 90 1");
}

void addWonderMessages(Table& table) {
    table.request(40516, MAKE(ProtocolBuildingQueryWonder, true))
        .telling(GETTERS(ProtocolBuildingQueryWonder, m.getWonder()->getKingName()))
        .succeeds({1, "Owls", 1, summary(8, "Bo"), 7, 2, 1, i64(600), i64(-1), 300, 300}, "", "Bo");
    table.request(40517, MAKE(ProtocolBuildingQueryWonderTitle))
        .telling(GETTERS(ProtocolBuildingQueryWonderTitle, m.getTitleDataArray()))
        .succeeds({2, 1, summary(8, "Bo"), 0, 0, 1}, "", "2");
    // The first number of "wonder" follows the count of armies in the reply, 1 and then 0; an
    // empty list must overwrite the old count.
    table.request(40518, MAKE(ProtocolBuildingQueryWonderEnemies, given().wonder))
        .telling(GETTERS(ProtocolBuildingQueryWonderEnemies, m.getArmyArray()))
        .succeeds({1, campedArmy()}, "wonder=1/1", "1")
        .succeeds({0}, "wonder=0/1", "0");
    // The reply is empty, so the message has to change the given wonder itself.
    table.request(40519, MAKE(ProtocolBuildingWonderTax, given().wonder)).succeeds({}, "wonder=4/0");
    // The holder's name comes from the given player, since the reply brings nothing.
    table.request(40520, MAKE(ProtocolAssignWonderTitle, given().title, given().other), {i64(8), 1})
        .succeeds({}, "holder=Bo");
    table.request(40521, MAKE(ProtocolUnassignWonderTitle, given().title), {1}).succeeds({}, "holder=");
    // A newly made title has id -1, which is sent as it is. The given title is another record and
    // keeps its holder.
    table.request(40521, MAKE(ProtocolUnassignWonderTitle, makeRef<WonderTitleData>()), {-1}).succeeds();
    table.request(40522, MAKE(ProtocolBuildingQueryWonderGarrison))
        .telling(
            GETTERS(ProtocolBuildingQueryWonderGarrison, m.getArmyAmount(), m.getArmyCapacity(), m.getArmySlotArray()))
        .succeeds({12, 90, 0}, "", "12 90 0");
}

} // namespace

// The calls fix the order of these rows in the table.
void addWorldRows(Table& table) {
    addMapMessages(table);
    addMarchMessages(table);
    addLairMessages(table);
    addArmyMessages(table);
    addWonderMessages(table);
}

} // namespace sample
