/*
 * Keeps a rectangular window of the world's cells and the marches reported with it. centerOn sets
 * the window's origin, decode refills the cells and marches, and findCell translates world
 * coordinates into an index relative to that origin. The origin must therefore be set before
 * decode, or items land outside the window and are dropped. The march queries search the list from
 * the last good message.
 */
#include "data/worldmap/WorldMap.h"

#include "data/GameData.h"
#include "data/orders/PendingOrderTroopMarch.h"
#include "yk/network/YkSocketBuffer.h"
#include "yk/util/Utils.h"

#include <algorithm>
#include <cmath>

namespace {

/// The window's size comes from a downloadable file; this keeps a slip in it from exhausting memory.
constexpr int64_t kWindowLengthMax = 1000;

int getWindowLength(int tileCount, int tileSize) {
    // 3 tiles of 10 cells give 30, while 50 tiles of 30 are cut from 1500 to 1000. A negative
    // product gives 0.
    return static_cast<int>(std::clamp<int64_t>(int64_t{tileCount} * tileSize, 0, kWindowLengthMax));
}

std::vector<Ref<WorldMapItem>> readItemsOfAllTiles(YkSocketBuffer* buffer) {
    const GameData* game = GameData::getInstance();
    const int64_t tileCount = int64_t{game->getWorldMapQueryTileRowCount()} * game->getWorldMapQueryTileColumnCount();
    std::vector<Ref<WorldMapItem>> items;
    // The message holds one list per tile, and the number of tiles comes from GameData, not from
    // the buffer. A bad buffer ends the loop early.
    for (int64_t tile = 0; tile < tileCount && !buffer->isBad(); ++tile)
        buffer->readList([&] { items.push_back(WorldMapItem::createFromBuffer(buffer)); });
    return items;
}

std::vector<Ref<PendingOrderTroopMarch>> readMarches(YkSocketBuffer* buffer) {
    std::vector<Ref<PendingOrderTroopMarch>> marches;
    buffer->readList([&] {
        // An order of another kind must still be decoded to move the buffer past it; only then is
        // it dropped.
        const Ref<PendingOrder> order = PendingOrder::createFromBuffer(buffer);
        if (auto* march = dynamic_cast<PendingOrderTroopMarch*>(order.get())) marches.emplace_back(march);
    });
    return marches;
}

bool isAt(const PendingOrderTroopMarch* march, int row, int column) {
    const Point position = march->getCurrentCoord();
    // A march can be between cells, so the fraction is cut off: x 7.8 and y 12.3 count as row 12,
    // column 7.
    return std::trunc(position.x) == static_cast<float>(column) && std::trunc(position.y) == static_cast<float>(row);
}

} // namespace

// The sizes feed the initialisers after them. Members are initialised in the order of their
// declarations, so those must keep the same order.
WorldMap::WorldMap()
    : m_worldSize(GameData::getInstance()->getWorldMapSize()),
      m_tileSize(std::max(0, GameData::getInstance()->getWorldMapTileSize())),
      m_rowCount(getWindowLength(GameData::getInstance()->getWorldMapQueryTileRowCount(), m_tileSize)),
      m_columnCount(getWindowLength(GameData::getInstance()->getWorldMapQueryTileColumnCount(), m_tileSize)),
      m_cells(static_cast<size_t>(m_rowCount * m_columnCount)) {}

void WorldMap::decode(YkSocketBuffer* buffer) {
    // Everything is read before the map is touched, so a bad message leaves the previous cells and
    // marches in place.
    const auto items = readItemsOfAllTiles(buffer);
    auto marches = readMarches(buffer);
    if (buffer->isBad()) return;

    // Each cell first gets a blank item, so a cell that the message does not mention keeps no old
    // content.
    resetAllItems();
    for (WorldMapItem* item : items) setItem(item->getRow(), item->getColumn(), item);
    m_marches = std::move(marches);
}

// Cells are stored row by row. With the origin at row 20, column 30 and 30 columns, row 22, column
// 35 is 2 * 30 + 5 = 65.
std::optional<size_t> WorldMap::findCell(int row, int column) const {
    const int64_t down = int64_t{row} - m_dataRowMin;
    const int64_t across = int64_t{column} - m_dataColumnMin;
    if (down < 0 || down >= m_rowCount || across < 0 || across >= m_columnCount) return std::nullopt;
    return static_cast<size_t>(down * m_columnCount + across);
}

WorldMapItem* WorldMap::getItem(int row, int column) const {
    const auto cell = findCell(row, column);
    return cell ? m_cells[*cell].get() : nullptr;
}

void WorldMap::setItem(int row, int column, WorldMapItem* item) {
    // An item outside the window is ignored.
    if (const auto cell = findCell(row, column)) m_cells[*cell] = item;
}

void WorldMap::resetAllItems() {
    auto cell = m_cells.begin();
    for (int down = 0; down < m_rowCount; ++down)
        for (int across = 0; across < m_columnCount; ++across)
            *cell++ = makeRef<WorldMapItem>(m_dataRowMin + down, m_dataColumnMin + across);
}

void WorldMap::hideAllItems() {
    for (WorldMapItem* item : m_cells) {
        // A cell can be null before the window is first filled.
        if (!item) continue;
        item->setIsShown(false);
        item->setNeedShown(false);
    }
    for (PendingOrderTroopMarch* march : m_marches) {
        march->setShownTroopStatus(MarchPhase::None);
        march->setShownTrailStatus(MarchPhase::None);
    }
}

/// A window starts one tile before the tile of the position, as far as the world's edges allow.
int WorldMap::getWindowOrigin(int position, int windowLength) const {
    // The tile size is the divisor below.
    if (m_tileSize == 0) return 0;
    // With tiles of 10, position 37 gives 37 - 7 - 10 = 20, and position 5 gives -10, which
    // becomes 0. In a world of 100 with a window of 30, position 95 gives 80, which is cut to 70.
    const int64_t start = int64_t{position} - position % m_tileSize - m_tileSize;
    if (start < 0) return 0;
    return static_cast<int>(std::min(start, int64_t{m_worldSize} - windowLength));
}

int WorldMap::row2BaseRow(int row) const {
    return getWindowOrigin(row, m_rowCount);
}

int WorldMap::column2BaseColumn(int column) const {
    return getWindowOrigin(column, m_columnCount);
}

void WorldMap::centerOn(int row, int column) {
    m_initialRow = row;
    m_initialColumn = column;
    // Data and scroll origins start out equal. The cells are not shifted, so they keep their old
    // items until decode or resetAllItems refills them.
    m_dataRowMin = m_scrollRowMin = row2BaseRow(row);
    m_dataColumnMin = m_scrollColumnMin = column2BaseColumn(column);
}

PendingOrderTroopMarch* WorldMap::getPendingOrderTroopMarch(int orderId, int64_t playerId) const {
    return Utils::findFirst(m_marches, [&](const PendingOrderTroopMarch* march) {
        // Order id and player id must both match; a march without a player never does.
        return march->getId() == orderId && march->getPlayer() && march->getPlayer()->getID() == playerId;
    });
}

// Finds the first march that has arrived at the cell, whether still waiting or already busy.
// Passing null as the excluded march rules out none.
PendingOrderTroopMarch* WorldMap::getDoingTroopMarch(int row, int column,
                                                     const PendingOrderTroopMarch* excluded) const {
    return Utils::findFirst(m_marches, [&](const PendingOrderTroopMarch* march) {
        const MarchPhase phase = march->getStatus();
        const bool hasArrived = phase == MarchPhase::Waiting || phase == MarchPhase::Doing;
        return march != excluded && hasArrived && isAt(march, row, column);
    });
}

// Narrower than getDoingTroopMarch: a march that is still waiting does not match.
PendingOrderTroopMarch* WorldMap::getBeginDoingTroopMarch(int row, int column) const {
    return Utils::findFirst(m_marches, [&](const PendingOrderTroopMarch* march) {
        return march->getStatus() == MarchPhase::Doing && isAt(march, row, column);
    });
}
