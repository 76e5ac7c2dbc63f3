/// Looking at the map, bookmarks, moving the city and buried treasure.

#include "standin/core/Clock.h"
#include "standin/core/Control.h"
#include "standin/core/Text.h"
#include "standin/modules/Modules.h"
#include "standin/rules/Hooks.h"
#include "standin/rules/Marches.h"
#include "standin/rules/Players.h"
#include "standin/rules/Terrain.h"
#include "standin/state/State.h"

#include <algorithm>

namespace standin {
namespace {

/// The rows or the columns of a window: whole tiles, from the one before the centre's.
struct Span {
    // The lower bound of 1 keeps a missing or zero tile size from causing a division by zero
    // below.
    Span(int centre, std::string_view tileCount)
        : tile(std::max(1, tables::game().integer("world_map_tile_size"))), tiles(tables::game().integer(tileCount)) {
        centre = std::clamp(centre, 0, mapSize());
        // Rounds down to a tile border, goes back one more tile, then keeps the window on the map.
        // With tiles of 10, three tiles and a map of 100, centre 47 gives 40 - 10 = 30, so the
        // window covers 30 to 59. Centre 3 gives -10, raised to 0, and centre 95 gives 80, lowered
        // to 70.
        first = std::max(0, std::min(centre - centre % tile - tile, mapSize() - tiles * tile));
    }

    // Tests the whole stretch between the lowest and highest point, not the points themselves. For
    // a window from 30 to 59, the points 10 and 70 overlap it, while 10 and 29 don't. The list
    // must not be empty.
    bool overlaps(std::initializer_list<int> points) const {
        return std::max(points) >= first && std::min(points) < first + tiles * tile;
    }

    int tile;
    int tiles;
    int first;
};

// Walks the tile row by row: with size 10, index 23 is two rows down and three columns along.
// Occupied cells are collected first because their count precedes them.
void writeTile(Writer& out, Cell corner, int size) {
    std::vector<Cell> occupied;
    for (int index = 0; index < size * size; ++index)
        if (const Cell cell{corner.row + index / size, corner.column + index % size};
            occupantOf(cell).kind != CellKind::Vacant)
            occupied.push_back(cell);
    out.count(occupied.size());
    for (const Cell cell : occupied) writeMapItem(out, cell);
}

void writeWindow(Writer& out, Cell centre) {
    const Span rows(centre.row, "world_map_query_tile_row_count");
    const Span columns(centre.column, "world_map_query_tile_column_count");
    // The number of tiles isn't written, so the reader has to know it from the same settings.
    for (int row = 0; row < rows.tiles; ++row)
        for (int column = 0; column < columns.tiles; ++column)
            writeTile(out, {rows.first + row * rows.tile, columns.first + column * columns.tile}, rows.tile);

    // A march counts when the rectangle between its owner's city and its target touches the
    // window. One that merely passes a corner of the window can therefore be listed too. Marches
    // to the wonder are left out.
    const std::vector<Marching> marches = marchesWhere([&](Marching march) {
        const Cell target = march->destination;
        return target != kAtWonder && rows.overlaps({march.owner->row, target.row})
               && columns.overlaps({march.owner->column, target.column});
    });
    out.count(marches.size());
    for (const auto& [owner, order] : marches) writeOrder(out, *owner, *order);
}

void queryMap(Call& call, Player&, Cell centre) {
    writeWindow(call.out, centre);
}

void queryOwner(Call& call, Player& player, PlayerId id) {
    const Player* owner = findPlayer(id);
    if (!owner) return call.fail(Reason::NotFound);
    writeContact(call.out, *owner);
    // The time left until the player's entry in nextAttackAt for this owner.
    call.out.i64(timeUntil(valueOf(player.nextAttackAt, id)));
}

void saveBookmark(Call& call, Player& player, const std::string& alias, Cell cell) {
    const Element& game = tables::game();
    if (!isOnMap(cell) || characterCount(alias) > game.number("bookmark_alias_length_max"))
        return call.fail(Reason::OutOfRange);
    // A cell has at most one bookmark. Saving it again only changes the alias, which works even
    // when the list is full.
    if (const auto known = std::ranges::find(player.bookmarks, cell, &Bookmark::cell); known != player.bookmarks.end())
        known->alias = alias;
    else if (std::ssize(player.bookmarks) < game.number("bookmark_max"))
        player.bookmarks.push_back({alias, cell});
    else
        call.fail(Reason::Limit);
}

void listBookmarks(Call& call, Player& player) {
    call.out.count(player.bookmarks.size());
    for (const Bookmark& bookmark : player.bookmarks) writeCell(call.out.str(bookmark.alias), bookmark.cell);
}

void deleteBookmark(Call& call, Player& player, Cell cell) {
    if (std::erase_if(player.bookmarks, [&](const Bookmark& bookmark) { return bookmark.cell == cell; }) == 0)
        call.fail(Reason::NotFound);
}

void teleport(Call& call, Player& player, Cell wanted, bool withWindow) {
    // A default Cell is the request for a random place, which costs a different item.
    const bool random = wanted == Cell();
    const int itemId = random ? item::RandomTeleport : item::Teleport;
    if (!has(player, itemId, 1)) return call.fail(Reason::NotEnough);
    // Looks at the troops in every march, not just at the player's own marches, so troops that
    // travel in somebody else's march also hold the city in place.
    if (!marchesWhere([&](Marching march) { return march->troops.contains(player.id); }).empty())
        return call.fail(Reason::WrongState);
    // The search for a vacant cell can come up empty, which is reported as OutOfRange.
    const std::optional<Cell> cell = random ? vacantCellNear({roll(mapSize()), roll(mapSize())}) : wanted;
    if (!cell || !isOnMap(*cell)) return call.fail(Reason::OutOfRange);
    if (occupantOf(*cell).kind != CellKind::Vacant) return call.fail(Reason::Taken);

    // All checks are done by now, so a refused move costs no item and changes nothing.
    add(player, itemId, -1);
    // Clears whatever site data the cell had before the city stands on it.
    putSite(*cell, {});
    player.moveTo(*cell);
    writeItem(call.out, player, itemId);
    writeCell(call.out, *cell);
    if (withWindow) writeWindow(call.out, *cell);
}

void buryTreasure(Writer& out, Player& player, const Element& map) {
    const std::optional<Cell> cell = vacantCellNear(player.city());
    // Treasure is an ordinary gold dust site, with its amount and hiding time taken from the map
    // item instead.
    Site treasure = resourceSite(status::GoldDust, 1);
    treasure.amount = map.number("param");
    treasure.hiddenUntil = now() + map.number("duration");
    if (cell) putSite(*cell, treasure);
    // If no vacant cell was found, the city's own cell is written, so the reply keeps its form.
    writeCell(out, cell.value_or(player.city())).i64(map.number("duration"));
}

void putResource(Command& command, int row, int column, const std::string& resource, int level,
                 std::optional<Amount> amount) {
    Site site = resourceSite(status::fromName(resource), level);
    // Both the cell and the resource are checked before anything is placed; an unknown resource
    // shows as a site without a subject.
    if (!isOnMap({row, column}) || site.subject == kNone) return command.fail("no such cell or resource");
    site.amount = amount.value_or(site.amount);
    putSite({row, column}, site);
}

} // namespace

void installMap() {
    handle(40601, queryMap);
    handle(40602, saveBookmark);
    handle(40603, listBookmarks);
    handle(40604, deleteBookmark);
    handle(40606, queryOwner);
    handle(40616, teleport);

    command("site ROW COLUMN RESOURCE LEVEL [AMOUNT]", putResource);
    hooks().worldCreated.add([] { state().mapSeed = roll(INT32_MAX); });
    // Other modules asking through this hook get a stricter answer than isVacant alone gives:
    // cells near home are refused as well.
    hooks().isVacant = [](int row, int column) { return isVacant({row, column}) && !isNearHome({row, column}); };
    hooks().buryTreasure = buryTreasure;
}

} // namespace standin
