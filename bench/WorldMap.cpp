// The game's own work on a crowded world map: something on every cell, and 200 marches.

#include "bench/Goals.h"
#include "bench/MeasuredGame.h"
#include "bench/Probe.h"

#include "data/GameData.h"
#include "data/player/Player.h"
#include "data/worldmap/WorldMap.h"
#include "shell/Screens.h"
#include "support/MapReplies.h"
#include "support/Sandbox.h"
#include "yk/util/Utils.h"

#include <numeric>
#include <regex>

namespace {

constexpr int kMapQuery = 40601;
constexpr int kWindowLength = 30;
constexpr int kTileLength = 10;
constexpr int kMarches = 200;
constexpr int kOwnMarches = 5;

// Builds the reply for a window of 30 by 30 cells that starts at the given cell, with something on
// each of them.
Wire crowdedWindow(Cell origin) {
    // Rows wrap round after 30, so any index from 0 up lands in the window: 37 is row 1, column 7,
    // and 937 is the same cell.
    const auto cellAt = [&](int index) {
        return Cell{origin.row + index / kWindowLength % kWindowLength, origin.column + index % kWindowLength};
    };
    const auto lord = [](int64_t id, Cell home) { return map_wire::player(id, "Lord " + std::to_string(id), home); };

    std::vector<Wire> items;
    for (int index = 0; index < kWindowLength * kWindowLength; ++index) {
        const Cell cell = cellAt(index);
        // The kind follows from the cell's place in the world, not in the window, so a cell that
        // two overlapping windows share keeps its content when the map moves.
        const int kind = (cell.row + cell.column) % 4;
        items.push_back(kind == 0   ? map_wire::city(cell, lord(cell.row * 1000 + cell.column, cell))
                        : kind == 1 ? map_wire::lair(cell, 1, 0)
                                    : map_wire::site(cell, Status::Food));
    }
    std::vector<Wire> marches;
    for (int index = 0; index < kMarches; ++index) {
        // Neither 37 nor 101 shares a factor with the 900 cells, so the 200 homes all differ, and
        // so do the 200 targets. The offset of 450 keeps a march from ending where it starts:
        // march 0 goes from row 0 to row 15.
        const Cell home = cellAt(index * 37);
        const int64_t ownerId = index < kOwnMarches ? Player::getInstance()->getID() : index;
        marches.push_back(map_wire::march(index, 2, home, cellAt(index * 101 + 450), lord(ownerId, home)));
    }
    return map_wire::reply(items, marches);
}

Cell origin() {
    const WorldMap* window = screens::currentWorldMap();
    return {window->getScrollRowMin(), window->getScrollColumnMin()};
}

// The map has to be open before its origin can be read, and the reply has to be in place before
// the next tap.
void enterCrowdedMap(Game& game) {
    game.tap("button_map.png");
    game.server().replyToNext(kMapQuery, crowdedWindow(origin()));
    game.tap("tag_self_city.png");
}

/// The finger goes round in a circle, well inside the window.
double circleFrame(MeasuredGame& game) {
    constexpr int kFrames = 600;
    const Point centre = game.at(0.5f, 0.5f);
    game.press(centre);
    std::vector<double> shares;
    for (int frame = 0; frame < kFrames; ++frame) {
        // A full turn takes about 126 frames, so 600 frames make nearly five, at about 10 points a
        // frame.
        const float angle = static_cast<float>(frame) / 20;
        shares.push_back(
            game.measure(1, [&] { game.move(centre + Point(std::cos(angle), std::sin(angle)) * 200); })[0]);
    }
    // The finger goes back and rests for 30 frames that don't count, so that the next circle
    // doesn't start on a map still in motion.
    game.move(centre);
    game.measure(30);
    game.lift(centre);
    return std::reduce(shares.begin(), shares.end()) / kFrames;
}

/// The mean frame of the cheapest of a few circles: what the machine did meanwhile only ever adds.
double draggingFrame(MeasuredGame& game) {
    double least = HUGE_VAL;
    for (int circle = 0; circle < 3; ++circle) least = std::min(least, circleFrame(game));
    return least;
}

/// Drags until the window has moved on by a tile and has its new cells. Returns the slowest frame.
double crossTile(MeasuredGame& game, int direction) {
    const Cell before = origin();
    // The reply must be waiting before the drag causes the query. From column 40 with direction 1
    // it covers columns 50 to 79, of which the old window already had 50 to 69.
    game.server().replyToNext(kMapQuery, crowdedWindow({before.row, before.column + direction * kTileLength}));
    Point finger = game.at(0.5f, 0.5f);
    game.press(finger);
    double slowest = 0;
    while (origin() == before) {
        finger.x -= static_cast<float>(direction) * 40;
        slowest = std::max(slowest, game.measure(1, [&] { game.move(finger); })[0]);
    }
    game.awaitReply();
    // The frames after the reply count too, since placing the new cells may cost more than the
    // drag itself.
    slowest = std::max(slowest, std::ranges::max(game.measure(30)));
    game.lift(finger);
    return slowest;
}

enum Figure { DraggingFrame, RebaseFrame, ObjectsGained };

const Probe kMap("worldmap", []() -> std::vector<double> {
    MeasuredGame game;
    enterCrowdedMap(game);
    const double dragging = draggingFrame(game);

    const int home = origin().column;
    const int lastOrigin = GameData::getInstance()->getWorldMapSize() - kWindowLength;
    std::vector<double> rebases;
    const auto objectsAfterCrossing = [&] {
        // Goes to the right edge, to the left edge and back home, so that both counts of objects
        // are taken at the same place. The loop stops only on an exact match, so the goals must
        // lie whole tiles apart.
        for (const int goal : {lastOrigin, 0, home})
            while (origin().column != goal) rebases.push_back(crossTile(game, goal > origin().column ? 1 : -1));
        return Object::liveCount();
    };
    // The pool's sprites each get a name plate with their first city, so the first crossing warms it up.
    const int before = objectsAfterCrossing();
    const int gained = objectsAfterCrossing() - before;
    std::ranges::sort(rebases);
    return {dragging, rebases[rebases.size() / 2], static_cast<double>(gained)};
});

const Probe kLargeMap("large-worldmap", []() -> std::vector<double> {
    MeasuredGame game;
    const std::string constants = Utils::getFileData("gamedata.xml").value_or("");
    // The text has no closing quote because the pattern stops after the digits and leaves the old
    // quote in place. A size of 500 would become 5000.
    const std::string tenfold = "world_map_size=\"" + std::to_string(10 * GameData::getInstance()->getWorldMapSize());
    sandbox::writeDataFile("gamedata.xml", std::regex_replace(constants, std::regex("world_map_size=\"\\d+"), tenfold));
    // The constants are already in memory, so the new size takes effect only by loading them
    // again, and the map must not be entered before that.
    GameData::getInstance()->load();
    enterCrowdedMap(game);
    return {draggingFrame(game)};
});

void largeMap(benchmark::State& state) {
    // A probe keeps its figures for the round, so the ordinary map is not run again if another
    // goal has already measured it.
    if (kLargeMap.measure(state) && kMap.measure(state))
        reportProbed(state, kLargeMap.figure(DraggingFrame) / kMap.figure(DraggingFrame));
}

const Goal kDrag("Own work while dragging a crowded map / a 60 Hz frame", figureOf<kMap, DraggingFrame>, 1.0 / 16,
                 Pick::Least);
const Goal kRebase("The slowest frame of a typical re-base / a 60 Hz frame", figureOf<kMap, RebaseFrame>, 1,
                   Pick::Least);
const Goal kObjects("Objects gained by crossing the world", figureOf<kMap, ObjectsGained>, 0);
const Goal kLarge("Dragging in a world 100 times as large / in this one", largeMap, 1.1);

} // namespace
