// Scrolling, map queries, and what the map makes of replies that are late, lost or odd.

#include "data/player/Player.h"
#include "data/worldmap/WorldMap.h"
#include "data/worldmap/WorldMapCoord.h"
#include "engine/core/Text.h"
#include "protocol/map/ProtocolMapTeleport.h"
#include "shell/Requests.h"
#include "shell/Screens.h"
#include "support/Sandbox.h"
#include "worldmap/MapGame.h"
#include "worldmap/WorldMapBackgroundContainer.h"

#include <gtest/gtest.h>

namespace {

// The player's own city and the hostile one both show this frame, so tests that mean a particular
// city also check the place.
constexpr const char* kSmallCity = "map_item_city_0.png";

size_t queryCount(Game& game) {
    return game.server().requests(kMapQuery).size();
}

Cell origin() {
    // The lowest row and column of the window that is being scrolled. It changes when the map
    // moves on to another window.
    return {mapWindow().getScrollRowMin(), mapWindow().getScrollColumnMin()};
}

/// Whether the cells held are those around the view.
bool isFilled() {
    return Cell{mapWindow().getDataRowMin(), mapWindow().getDataColumnMin()} == origin();
}

/// No time passes.
void dragToNextWindow(Game& game, Point& finger, Point step) {
    // Moves the finger until the window changes and leaves it there for the caller. The finger
    // must be pressed already, and the view must have room that way, or the loop would not end.
    for (const Cell before = origin(); origin() == before;) game.move(finger += step);
}

void refill(Game& game, const std::vector<Wire>& items, const std::vector<Wire>& marches) {
    // The reply has to be lined up before the tap, because the tap is what sends the query.
    game.server().replyToNext(kMapQuery, map_wire::reply(items, marches));
    game.tap("tag_self_city.png");
}

TEST(WorldMap, ARebaseKeepsTheSameCellUnderTheFinger) {
    MapGame game;
    for (const Point step : {Point(-20, 0), Point(20, 0), Point(0, -20), Point(0, 20)}) {
        // Starts each direction from the same view. The queries are counted after this tap, as it
        // may send one itself.
        game.tap("tag_self_city.png");
        const size_t queries = queryCount(game);
        Point finger = screenPointOf(game, kHome);
        game.press(finger);
        dragToNextWindow(game, finger, step);
        // The finger took hold of the home cell. A change of window in the middle of the drag must
        // not shift the map under it by as much as one unit.
        EXPECT_LT((screenPointOf(game, kHome) - finger).length(), 1);

        // Time passes while the finger is still down, so the query may go out before it is lifted.
        // One change of window must cost exactly one query.
        game.advance(1s);
        game.lift(finger);
        game.settle();
        EXPECT_EQ(queryCount(game), queries + 1);
        // The log has the column first, unlike Cell.
        EXPECT_TRUE(sandbox::logged(strFormat("base(%d, %d)", origin().column, origin().row)));
        EXPECT_TRUE(isFilled());
        EXPECT_TRUE(game.popups().empty()) << "a drag is no tap";
    }
}

TEST(WorldMap, FullScreenOutlastsAPopupAndTheToolsLeadHome) {
    MapGame game;
    game.drag(game.at(0.7f, 0.5f), game.at(0.3f, 0.5f));
    EXPECT_NE(centerCell(), kHome);

    game.tap("tag_full_screen.png");
    tapCell(game, kVacant);
    EXPECT_FALSE(game.shows(kSmallCity)) << "a covered map has no sprites";
    game.closePopup();
    EXPECT_TRUE(showsOn(game, kHostileCity, kSmallCity));
    // Full screen still holds after the popup has closed, so the tools stay hidden until it is
    // ended.
    EXPECT_FALSE(game.shows("tag_self_city.png"));

    game.tap("tag_restore_screen.png");
    game.tap("tag_self_city.png");
    // The home cell is row 301, column 298, and the label shows the column first.
    EXPECT_TRUE(game.shows("Location (298,301)"));
    game.tap("button_city.png");
    EXPECT_TRUE(game.shows(ScreenTag::City));
}

TEST(WorldMap, TheContainerCanHideItsSpritesWithoutLosingThem) {
    MapGame game;
    auto* container = game.find<WorldMapBackgroundContainer>();
    container->hideAll();
    EXPECT_FALSE(game.shows(kSmallCity));
    container->showAll();
    EXPECT_TRUE(showsOn(game, kHome, kSmallCity));
}

TEST(WorldMap, ASearchStopsAtTheEdgesOfTheWorldAndNeedsTwoNumbers) {
    MapGame game;
    // The row still fits an int, but there is little room to calculate with it. The view stops at
    // 597 and 595, the last centre for rows and for columns.
    searchFor(game, {2'000'000'000, 999});
    EXPECT_EQ(centerCell(), (Cell{597, 595}));
    EXPECT_TRUE(isFilled());

    const size_t queries = queryCount(game);
    game.drag(game.at(0.8f, 0.3f), game.at(0.2f, 0.8f));
    EXPECT_EQ(queryCount(game), queries) << "there is nothing to re-base to";

    game.tap("tag_search_coord.png");
    const float panelWidth = game.findAll("bg_popup_2.png").at(0)->getWorldBoundingBox().width;
    const Rect title = game.findAll("input_coord").at(0)->getWorldBoundingBox();
    const float rowWidth = game.findAll("bg_text_8.png").at(0)->getWorldBoundingBox().right()
                           - game.findAll("X:").at(0)->getWorldBoundingBox().x;
    // The title and the line from its caption to the end of its box each take 94 percent of the
    // panel's width, give or take one unit.
    EXPECT_NEAR(title.width, 0.94f * panelWidth, 1);
    EXPECT_NEAR(rowWidth, 0.94f * panelWidth, 1);
    game.tap("back");

    // Neither text holds a number, so confirming sends no query and the form stays open until it
    // is closed with back.
    for (const char* text : {"", "#"}) {
        game.tap("tag_search_coord.png");
        game.tap(Target("bg_text_8.png").nth(0));
        game.type(text);
        game.tap("ok");
        EXPECT_EQ(queryCount(game), queries);
        game.tap("back");
    }
}

TEST(WorldMap, ALostReplyDoesNotBlockTheNextSearch) {
    MapGame game;
    game.server().withholdNext(kMapQuery);
    game.tap("tag_self_city.png");
    game.waitFor("tag_search_coord.png");
    // A time stamp makes the socket forget the request it has written, so the withheld query will
    // never be answered.
    game.server().sendStamp();
    game.settle();

    searchFor(game, {100, 100});
    EXPECT_EQ(game.lastRequest(), Request(kMapQuery).i32({100, 100}));
    EXPECT_TRUE(isFilled());
}

TEST(WorldMap, AReplyForAWindowThatWasLeftIsFollowedByAnotherQuery) {
    MapGame game;
    game.server().withholdNext(kMapQuery);
    game.tap("tag_self_city.png");
    // The view leaves for another place while the query for home is still open. The reply released
    // below therefore belongs to a window that is no longer shown, and the cells can only match
    // after a further query.
    postCommand(Command::ScrollToCoord, makeRef<WorldMapCoord>(100, 100));
    game.server().release();
    game.advance(4s);
    EXPECT_TRUE(isFilled());

    Point finger = game.at(0.5f, 0.5f);
    game.press(finger);
    // Crosses two windows without letting time pass, so the map has to end up with the cells of
    // the second and not settle for the first.
    dragToNextWindow(game, finger, {-100, 0});
    dragToNextWindow(game, finger, {-100, 0});
    game.advance(4s);
    EXPECT_TRUE(isFilled());
}

TEST(WorldMap, ATeleportLeavesNoNeighbourOut) {
    MapGame game;
    tapCell(game, kVacant);
    const auto teleport = [&] {
        game.tap("teleport_city");
        game.tap("ok");
    };
    expectRefusals(game, 40616, teleport,
                   {{20010, "cannot_teleport_due_to_troop_march"}, {20008, "empty_land_already_occupied"}});
    teleport();
    EXPECT_TRUE(game.shows("city_teleport_success"));
    // One query came from entering the map and one from the teleport; the refusals added none.
    EXPECT_EQ(queryCount(game), 2u);
    EXPECT_TRUE(showsOn(game, kVacant, kSmallCity));
    EXPECT_FALSE(showsOn(game, kHome, kSmallCity));
    // The neighbour was there before the teleport and must not get lost when the cells are fetched
    // again.
    EXPECT_TRUE(showsOn(game, kHostileCity, kSmallCity));

    // No cell is named here, so the test reads from Player where the city has landed.
    sendRequest<ProtocolMapTeleport>(&mapWindow(), -1, -1);
    game.settle();
    const Cell landed{Player::getInstance()->getPositionRow(), Player::getInstance()->getPositionColumn()};
    EXPECT_EQ(queryCount(game), 3u);
    EXPECT_TRUE(showsOn(game, landed, kSmallCity));
}

TEST(WorldMap, WhatTheTablesDoNotKnowIsLeftOut) {
    MapGame game;
    const Wire stranger = map_wire::player(77, "Stranger", kAllyCity, "zz");
    refill(game,
           {map_wire::city(kAllyCity, stranger), map_wire::site(kFarm, 12345, 99), map_wire::lair(kFoodLair, 999, 0),
            map_wire::lair(kVacant, 1, 999)},
           {});
    // The city is drawn with its owner's name, although the player's data holds a value that the
    // tables lack.
    EXPECT_TRUE(game.shows("Stranger"));
    for (const Cell cell : {kFarm, kFoodLair, kVacant}) {
        // The three cells still open a popup with its save button, so an entry that cannot be
        // drawn does not make its cell unusable.
        tapCell(game, cell);
        EXPECT_TRUE(game.canTap("save")) << cell;
        game.closePopup();
    }
}

TEST(WorldMap, AMarchWithUnknownOrDistantEndsDrawsOnlyWhatIsNear) {
    MapGame game;
    const Wire self = map_wire::player(Player::getInstance()->getID(), "Me", kHome);
    // Returns how many nodes are alive once the map holds just this march. The difference between
    // two calls shows what a trail costs.
    const auto nodesWith = [&](Cell from, Cell to) {
        refill(game, {}, {map_wire::march(1, 2, from, to, self)});
        return Node::liveCount();
    };
    const int bare = nodesWith(kHome, {-1, -1});
    EXPECT_FALSE(game.shows("trail_0.png"));
    // Both ends lie far from the view, so nothing may be added to the bare count.
    EXPECT_EQ(nodesWith({0, 0}, {0, 2'000'000'000}), bare);

    // A march that ends where it starts has no way to draw.
    nodesWith(kHome, kHome);
    EXPECT_FALSE(game.shows("trail_0.png"));

    // The way is two billion cells long. A limit of 200 extra nodes shows that only the part near
    // the view is built, and the next check that this part is really there.
    EXPECT_LT(nodesWith(kHome, {kHome.row, 2'000'000'000}), bare + 200);
    EXPECT_TRUE(game.shows("trail_0.png"));
}

TEST(WorldMap, AnotherPlayersCompletedMarchLeavesOursOfTheSameId) {
    MapGame game;
    const int64_t selfId = Player::getInstance()->getID();
    refill(game, {}, {map_wire::march(5, 2, kHome, kHostileCity, map_wire::player(selfId, "Me", kHome))});
    const auto complete = [&](int64_t ownerId) {
        // The second number is the id of the march, 5, the same for both owners. Only the player
        // that follows tells them apart.
        game.server().push(51002, Wire().i32({3, 5, 2}).add(map_wire::player(ownerId, "X", kHome)).i32({0, 0}));
        game.settle();
    };
    complete(selfId + 1);
    EXPECT_TRUE(game.shows("trail_0.png"));
    complete(selfId);
    EXPECT_FALSE(game.shows("trail_0.png"));
}

TEST(WorldMap, AnotherPlayersTrailShowsFromATapToTheNextScroll) {
    MapGame game;
    refill(game, {}, {map_wire::march(1, 2, kAllyCity, kHostileCity, map_wire::player(77, "Ann", kAllyCity))});
    EXPECT_FALSE(game.shows("trail_1.png"));
    // Taps the middle of the cell on purpose, because the army stands there; tapCell aims beside
    // it.
    game.tapAt(screenPointOf(game, kAllyCity));
    EXPECT_TRUE(game.shows("This army belongs to Ann."));
    EXPECT_TRUE(game.shows("trail_1.png"));

    const Point start = screenPointOf(game, kAllyCity);
    // Starts on the army again, but moves 60 units. This must scroll the map, and the scroll takes
    // the trail away.
    game.drag(start, start + Point(0, 60));
    EXPECT_NEAR(screenPointOf(game, kAllyCity).y, start.y + 60, 1) << "a drag may start on an army";
    EXPECT_FALSE(game.shows("trail_1.png"));
}

TEST(WorldMap, ANewNameGivenByAJailerShowsOnTheOwnCityAtOnce) {
    MapGame game;
    // The old name has to be on the map first, or its absence at the end would prove nothing.
    EXPECT_TRUE(game.shows("Lord1020"));
    game.server().push(static_cast<int>(MessageId::NotifyRename), Wire().str("Roland"));
    game.settle();
    EXPECT_TRUE(game.shows("Roland"));
    EXPECT_FALSE(game.shows("Lord1020"));
}

} // namespace
