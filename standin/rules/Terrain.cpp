/*
 * Works out what stands on a cell from three layers: the cities and camps of the players, the
 * sites saved in the state, and sites computed from the map seed. siteOn() prefers a saved site to
 * the seeded one, and siteAt(), occupantOf() and isVacant() build on it, each treating a site that
 * is still hidden in its own way. Looking saves nothing; sites are stored through putSite() alone.
 */
#include "standin/rules/Terrain.h"

#include "standin/core/Clock.h"
#include "standin/core/Text.h"
#include "standin/rules/Players.h"
#include "standin/rules/Records.h"
#include "standin/state/State.h"

#include <algorithm>

namespace standin {
namespace {

constexpr int kCellsPerSite = 9;
constexpr int kCellsPerLevel = 6; ///< Sites grow richer and lairs fiercer with the distance from the wonder.
constexpr Amount kStockPerLevel = 1000;
constexpr Millis kRegrowth = kHour;
constexpr int kNoLevel = -1;

// Counts row by row: on a map 100 wide, row 3, column 7 is 307. Only cells on the map have a key
// of their own, as row 4, column -93 would give 307 too.
int keyOf(Cell cell) {
    return cell.row * mapSize() + cell.column;
}

std::uint64_t scramble(std::uint64_t value) {
    for (int round = 0; round < 2; ++round) value = (value ^ value >> 29) * 0x9e3779b97f4a7c15;
    return value >> 24;
}

Site seededSite(Cell cell) {
    std::uint64_t dice = scramble(std::uint64_t{state().mapSeed} << 32 | static_cast<std::uint32_t>(keyOf(cell)));
    // Takes one digit off the dice, as from a number of mixed base: dice of 99 give draw(9) = 0
    // and leave 11, from which draw(3) gives 2. The order and sides of the draws shape the map, so
    // changing either alters the untouched sites of saved games.
    const auto draw = [&](std::size_t sides) {
        const auto drawn = static_cast<int>(dice % sides);
        dice /= sides;
        return drawn;
    };
    if (draw(kCellsPerSite) != 0 || isNearHome(cell)) return {};

    const Element& table = tables::file("map_lair.xml");
    const int distance = std::max(std::abs(cell.row - wonderCell().row), std::abs(cell.column - wonderCell().column));
    const int levels = static_cast<int>(
        std::min(table.all("map_lair_level").size(), tables::game().numbers("world_map_resource_harvest_base").size()));
    // With 10 levels, a distance of 20 gives 3 plus 0 to 2, and the far edge 8 plus 0 to 2, so 10
    // is the highest. The lower bound lifts the 0 that can come up close to the wonder.
    const int level = std::max(1, std::min(distance / kCellsPerLevel, levels - 2) + draw(3));
    const std::vector<const Element*> lairs = table.all("map_lair");
    if (draw(3) != 0 || lairs.empty()) return resourceSite(status::Food + draw(3), level);
    const Element& lair = *lairs[draw(lairs.size())];
    return lairSite(lair.id, level, draw(std::max<std::size_t>(1, split(lair.text("reward_param"), ',').size())));
}

/// Hidden or not.
Site siteOn(Cell cell) {
    if (!isOnMap(cell)) return {};
    const auto saved = state().sites.find(keyOf(cell));
    // A saved site wins even when it is blank, which keeps a removed one from growing back out of
    // the seed.
    return saved == state().sites.end() ? seededSite(cell) : saved->second;
}

} // namespace

void read(Reader& in, Cell& cell) {
    cell.row = in.i32();
    cell.column = in.i32();
}

int mapSize() {
    static const int kSize = std::max(1, tables::game().integer("world_map_size"));
    return kSize;
}

bool isOnMap(Cell cell) {
    return std::min(cell.row, cell.column) >= 0 && std::max(cell.row, cell.column) < mapSize();
}

Cell wonderCell() {
    return {mapSize() / 2, mapSize() / 2};
}

Cell homeCell() {
    return {wonderCell().row + 1, wonderCell().column - 2};
}

bool isNearHome(Cell cell) {
    return std::abs(cell.row - homeCell().row) <= 2 && std::abs(cell.column - homeCell().column) <= 4;
}

Site resourceSite(int code, int level) {
    return {.kind = CellKind::Resource, .level = level, .subject = code, .amount = kStockPerLevel * level * level};
}

Site lairSite(int lairId, int level, int rewardIndex) {
    return {.kind = CellKind::Lair, .level = level, .subject = lairId, .rewardIndex = rewardIndex};
}

std::optional<Site> siteAt(Cell cell, CellKind kind) {
    const Site site = siteOn(cell);
    return site.kind == kind && site.hiddenUntil <= now() ? std::optional(site) : std::nullopt;
}

void putSite(Cell cell, const Site& site) {
    state().sites[keyOf(cell)] = site;
}

void exhaustSite(Cell cell, Site site) {
    if (site.subject == status::GoldDust) return putSite(cell, {});
    // Building the site anew restores its full stock, while subject, level and a lair's reward
    // index stay.
    site = site.kind == CellKind::Lair ? lairSite(site.subject, site.level, site.rewardIndex)
                                       : resourceSite(site.subject, site.level);
    site.hiddenUntil = now() + kRegrowth;
    putSite(cell, site);
}

Occupant occupantOf(Cell cell) {
    if (cell == wonderCell()) return {CellKind::Wonder};
    // The first match wins, so a city or camp covers whatever site lies under it.
    for (auto& [id, player] : state().players) {
        if (player.city() == cell) return {CellKind::City, findPlayer(id)};
        for (const Station& station : player.stations)
            if (station.status == ArmyStatus::Camped && station.cell == cell) return {CellKind::Camp, findPlayer(id)};
    }
    const Site site = siteOn(cell);
    return {site.hiddenUntil <= now() ? site.kind : CellKind::Vacant};
}

bool isVacant(Cell cell) {
    // occupantOf() reports a hidden site as vacant, so the site itself is asked for as well.
    return isOnMap(cell) && occupantOf(cell).kind == CellKind::Vacant && siteOn(cell).kind == CellKind::Vacant;
}

std::optional<Cell> vacantCellNear(Cell centre) {
    // Makes one random try per reach, with offsets of roll(3) - 1, then roll(5) - 2 and so on. An
    // empty result means that no try hit, not that the map is full.
    for (int reach = 1; reach < mapSize(); ++reach) {
        const Cell cell{centre.row + roll(2 * reach + 1) - reach, centre.column + roll(2 * reach + 1) - reach};
        if (isVacant(cell) && !isNearHome(cell)) return cell;
    }
    return std::nullopt;
}

Millis effectTimeLeft(const Player& player, const std::string& name) {
    return timeUntil(valueOf(player.effects, name).end);
}

void writeMapItem(Writer& out, Cell cell) {
    const auto [kind, owner] = occupantOf(cell);
    const Site site = siteOn(cell);
    writeCell(out.i32(kind), cell)
        .i32(owner                      ? strongholdLevel(*owner)
             : kind == CellKind::Wonder ? kNoLevel
                                        : site.level);
    if (owner) writeBasic(out, *owner);
    if (kind == CellKind::City)
        out.i64(effectTimeLeft(*owner, "anti_attack")).i64(effectTimeLeft(*owner, "anti_scout"));
    if (kind == CellKind::Camp) out.i32(strongholdLevel(*owner));
    if (kind == CellKind::Resource) out.i32(site.subject).i64(site.amount);
    if (kind == CellKind::Lair) out.i32(site.subject).i32(site.level).i32(site.rewardIndex).i32(site.clears);
}

} // namespace standin
