/*
 * Lets the player scroll over a map of which only a window is loaded. When the view comes near the
 * container's edge, the window's base moves by a tile, the offset is shifted back by as much, and
 * a query fetches the new cells. Unforced queries are spaced out, and one that has to wait is
 * marked as deferred and sent by updateByDataPeriod. A tick each second follows the marches'
 * phases, while replies and pushes add, change or remove marches. The shown marks in the window
 * and the sprites in the container are always cleared as a pair.
 */
#include "worldmap/WorldMapBackgroundLayer.h"

#include "data/Arithmetic.h"
#include "data/GameData.h"
#include "data/orders/PendingOrderTroopMarch.h"
#include "data/worldmap/WorldMapCoord.h"
#include "engine/core/Log.h"
#include "protocol/building/ProtocolPendingOrderSpeedUp.h"
#include "protocol/map/ProtocolMapPlayerQuery.h"
#include "protocol/map/ProtocolMapQuery.h"
#include "protocol/map/ProtocolMapScout.h"
#include "protocol/map/ProtocolMapTeleport.h"
#include "protocol/pushes/ProtocolNotifyOrderChange.h"
#include "protocol/pushes/ProtocolNotifyOrderComplete.h"
#include "protocol/wonder/ProtocolBuildingQueryWonder.h"
#include "shell/Requests.h"
#include "shell/Screens.h"
#include "shell/Ui.h"
#include "worldmap/MapItemOwnerPopups.h"
#include "worldmap/WonderPopupLayer.h"
#include "worldmap/WorldMapBackgroundContainer.h"
#include "worldmap/WorldMapMainLayer.h"
#include "yk/ui/YkConnectingLayer.h"

namespace {

constexpr float kTileWidth = 1.2f; // of the screen
// The least time between queries that are not forced.
constexpr int64_t kQueryIntervalMillis = 2000;

float signOf(int difference) {
    return static_cast<float>((difference > 0) - (difference < 0));
}

/// The march that a successful reply has started between two cells of the map, if any.
const PendingOrder* marchStartedBy(YkProtocol* reply) {
    // A scout reply without a map item yields no march, and below, an attack on a wonder is left
    // out too.
    if (const auto* scout = reply->as<ProtocolMapScout>())
        return scout->getWorldMapItem() ? scout->getPendingOrder() : nullptr;
    const auto* march = reply->as<MarchRequest>();
    return march && reply->getID() != MessageId::MapAttackWonder ? march->getPendingOrder() : nullptr;
}

void showOwnerPopup(WorldMapItem* item) {
    // Other kinds of item, and null, match neither cast and open nothing.
    if (auto* city = dynamic_cast<WorldMapItemCity*>(item)) showPopup(MapItemCityPopupLayer::create(city));
    if (auto* camp = dynamic_cast<WorldMapItemCamp*>(item)) showPopup(MapItemCampPopupLayer::create(camp));
}

} // namespace

WorldMapBackgroundLayer* WorldMapBackgroundLayer::create(WorldMap* window, WorldMapMainLayer* scene) {
    return ui::addPassive<WorldMapBackgroundLayer>(scene, ui::kFull, window, scene);
}

bool WorldMapBackgroundLayer::init() {
    const GameData* game = GameData::getInstance();
    const Size tile(kTileWidth, Utils::getRatioHeight("bg_5.png", kTileWidth, this));
    // The container is a whole number of tiles in size: with 3 columns it is 3 * 1.2 = 3.6 screens
    // wide.
    const Size tiles(tile.width * static_cast<float>(game->getWorldMapQueryTileColumnCount()),
                     tile.height * static_cast<float>(game->getWorldMapQueryTileRowCount()));
    m_tileSize = Utils::Bounds2Rect({{}, tile}, this).size();

    // The container has to exist before the scroll view that takes it, and both before the view is
    // centred, which reads the size of one and sets the offset of the other.
    m_container = WorldMapBackgroundContainer::create(m_window, {tiles.centre(), tiles}, getPriority(), this);
    m_scrollView = WorldMapBackgroundScrollView::create(ui::kFull, getPriority(), this, m_container);
    m_scrollView->setBounceable(false);
    m_scrollView->setDelegate(this);
    centerViewOn(m_window->getInitialRow(), m_window->getInitialColumn());

    schedule(&WorldMapBackgroundLayer::tick, 1);
    return true;
}

// Between cells and offsets. Rows grow downwards from the container's top, offsets are those of its bottom.

Size WorldMapBackgroundLayer::getCellSize() const {
    const auto cellsAlongTile = static_cast<float>(std::max(1, GameData::getInstance()->getWorldMapTileSize()));
    return {m_tileSize.width / cellsAlongTile, m_tileSize.height / cellsAlongTile};
}

float WorldMapBackgroundLayer::column2OffsetX(int column) const {
    // Widened to 64 bits so that the subtraction cannot overflow, whatever column is asked for. On
    // a screen 600 wide with cells of 100, the column 5 after the base gives 300 - 5.5 * 100 =
    // -250, which puts its middle at the screen's.
    const auto across = static_cast<float>(int64_t{column} - m_window->getScrollColumnMin());
    return getContentSize().width / 2 - (across + 0.5f) * getCellSize().width;
}

float WorldMapBackgroundLayer::row2OffsetY(int row) const {
    const auto down = static_cast<float>(int64_t{row} - m_window->getScrollRowMin());
    // With a screen 1000 high, a container of 3000 and cells of 80, the row 10 below the base
    // gives 500 - 3000 + 10.5 * 80 = -1660. The container's top is then at 1340, and the row's
    // middle 840 below it, at 500.
    return getContentSize().height / 2 - m_container->getContentSize().height + (down + 0.5f) * getCellSize().height;
}

int WorldMapBackgroundLayer::columnAt(float screenX) const {
    // Undoes column2OffsetX: with an offset of -250 the screen's middle at 300 is 550 from the
    // left, and 550 / 100 gives column 5 after the base.
    const float fromLeft = screenX - m_scrollView->getContentOffset().x;
    return m_window->getScrollColumnMin() + static_cast<int>(fromLeft / getCellSize().width);
}

int WorldMapBackgroundLayer::rowAt(float screenY) const {
    const float fromTop = m_container->getContentSize().height + m_scrollView->getContentOffset().y - screenY;
    const float cellHeight = std::max(getCellSize().height, 1.0f); // 0 without the tile's image
    return m_window->getScrollRowMin() + static_cast<int>(fromTop / cellHeight);
}

CellRange WorldMapBackgroundLayer::getVisibleCells() const {
    const Size screen = getContentSize();
    // Rows grow downwards, so the top of the screen gives the first row and the bottom the last.
    return {rowAt(screen.height), rowAt(0), columnAt(0), columnAt(screen.width)};
}

// Scrolling

void WorldMapBackgroundLayer::scroll(int row, int column) {
    // Read before queryMap, which may start a query itself. If one was already under way, queryMap
    // does nothing, and the deferred mark set at the end makes sure that the new place is still
    // asked for.
    const bool wasInFlight = isQueryInFlight();
    m_window->setScrollRowMin(m_window->row2BaseRow(row));
    m_window->setScrollColumnMin(m_window->column2BaseColumn(column));
    clearSprites();
    centerViewOn(row, column);
    queryMap(true);
    if (wasInFlight) m_isQueryDeferred = true;
}

void WorldMapBackgroundLayer::centerViewOn(int row, int column) {
    // A glide that is still running would carry the view away from the new offset.
    m_scrollView->stopScrolling();
    m_scrollView->setContentOffset({column2OffsetX(column), row2OffsetY(row)});
}

void WorldMapBackgroundLayer::refreshView() {
    if (m_isHidden) return;
    m_container->hideOtherTroopTrail();

    // The centre is read before the base can move, and the visible cells after it, because they
    // depend on both base and offset.
    const int row = getCenterRow();
    const int column = getCenterColumn();
    m_scene->refreshCenterCoord(column, row);
    if (isNearEdge()) rebase(row, column);

    m_container->refreshAllItems(getVisibleCells());
    refreshTroopMarch();
}

/// Within half a tile of any side of the container.
bool WorldMapBackgroundLayer::isNearEdge() const {
    // The offset is zero or negative, so its opposite is what is hidden to the left and below; the
    // other point is what is hidden to the right and above. With a container 3600 wide, a screen
    // of 1000 and tiles of 1200, an offset of -500 leaves 500 on the left, which is within 600 and
    // counts as near.
    const Point before = -m_scrollView->getContentOffset();
    const Point after(m_container->getContentSize().width - getContentSize().width - before.x,
                      m_container->getContentSize().height - getContentSize().height - before.y);
    return std::min(before.x, after.x) <= m_tileSize.width / 2 || std::min(before.y, after.y) <= m_tileSize.height / 2;
}

void WorldMapBackgroundLayer::rebase(int centerRow, int centerColumn) {
    const int baseRow = m_window->row2BaseRow(centerRow);
    const int baseColumn = m_window->column2BaseColumn(centerColumn);
    // Moves the offset by one tile for each axis whose base changes, so that the same cells stay
    // in view when the base moves by a tile. A base further right pushes the container right; a
    // base further down pushes it down. The signs differ because rows and points run in opposite
    // directions.
    const Point shift(signOf(baseColumn - m_window->getScrollColumnMin()) * m_tileSize.width,
                      signOf(m_window->getScrollRowMin() - baseRow) * m_tileSize.height);
    // Near an edge the base may still come out the same, and then neither a query nor a redraw is
    // needed.
    if (shift == Point{}) return;

    logLine("base(%d, %d)", baseColumn, baseRow);
    m_window->setScrollRowMin(baseRow);
    m_window->setScrollColumnMin(baseColumn);

    // The server answers one request at a time, so a query that overtakes another has to be repeated.
    const bool wasInFlight = isQueryInFlight();
    doQueryMap(centerRow, centerColumn);
    // Set after doQueryMap, which clears the mark.
    m_isQueryDeferred = wasInFlight;

    // The sprites were placed by the old base. The caller, refreshView, fills the view again.
    clearSprites();
    // The shift must not be reported as a scroll, which would start another refresh in the middle
    // of this one.
    m_scrollView->setDelegate(nullptr);
    m_scrollView->setContentOffset(m_scrollView->getContentOffset() + shift);
    m_scrollView->setDelegate(this);
}

void WorldMapBackgroundLayer::clearSprites() {
    // Both halves are needed: items still marked as shown would get no new sprite, and sprites
    // left behind would cover the new ones.
    m_window->hideAllItems();
    m_container->recycleAllUsedItems();
}

void WorldMapBackgroundLayer::redraw() {
    clearSprites();
    refreshView();
}

void WorldMapBackgroundLayer::hideAll() {
    // The mark also stops later refreshes, so ticks and replies that arrive meanwhile change the
    // data but draw nothing until showAll.
    m_isHidden = true;
    clearSprites();
}

void WorldMapBackgroundLayer::showAll() {
    m_isHidden = false;
    refreshView();
}

// Map queries

bool WorldMapBackgroundLayer::isQueryInFlight() const {
    return m_queryCover && m_queryCover->isRunning();
}

bool WorldMapBackgroundLayer::isQueryDue() const {
    return Utils::currentTimeMillis() - m_lastQueryTime >= kQueryIntervalMillis;
}

void WorldMapBackgroundLayer::queryMap(bool force) {
    // While a query is under way even a forced call is dropped and not deferred, so a caller that
    // needs a fresh one has to set the mark itself, as scroll does.
    if (isQueryInFlight()) return;
    // Called 500 ms after the last query without force, this only sets the mark, and the query
    // goes out once the 2000 ms are over. If one is already waiting, it is left to go out by
    // itself.
    if (force || (!m_isQueryDeferred && isQueryDue())) {
        doQueryMap();
    } else {
        m_isQueryDeferred = true;
    }
}

void WorldMapBackgroundLayer::doQueryMap(int row, int column) {
    // While the map fades out, the next scene would get the reply and take it as the way back here.
    if (YkMainLayer::currentMainLayer() != m_scene) return;
    sendRequest<ProtocolMapQuery>(m_window, row, column);
    // Taken after sending, because isQueryInFlight reads a running cover as the sign that this
    // query is still unanswered.
    m_queryCover = m_scene->getConnectingLayer();
    m_lastQueryTime = Utils::currentTimeMillis();
    m_isQueryDeferred = false;
}

void WorldMapBackgroundLayer::updateByDataPeriod() {
    YkNode::updateByDataPeriod();
    m_container->updateByDataPeriod(); // the scroll view hands nothing on
    if (m_isQueryDeferred && isQueryDue() && !isQueryInFlight()) doQueryMap();
}

/// The reply's cells lie around the new city, not around the view, so the window has to be filled again.
void WorldMapBackgroundLayer::onTeleported(const ProtocolMapTeleport* teleport) {
    // Both coordinates at -1 stand for a random target, so the place is read from the player
    // instead. scroll sends its own query, which is why this path returns early.
    const bool wasRandom = teleport->getRow() == -1 && teleport->getColumn() == -1;
    if (wasRandom) return scroll(ownPlayer()->getPositionRow(), ownPlayer()->getPositionColumn());
    redraw();
    queryMap(true);
}

// Messages

bool WorldMapBackgroundLayer::onMessageLayerResult(int button, int tag, const YkUserObject& userObject) {
    if (YkNode::onMessageLayerResult(button, tag, userObject)) return true;
    const auto* coord = userObject.as<WorldMapCoord>();
    // Other buttons, other tags and results without a coordinate are passed on.
    if (button != kButtonOk || tag != Command::ScrollToArmy || !coord) return false;
    scroll(coord->getRow(), coord->getColumn());
    return true;
}

bool WorldMapBackgroundLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (YkNode::onReceiveNetResponse(reply)) return true;
    // Only the replies to the two map queries are claimed, even when they failed. The others are
    // acted on below, but returned as unhandled so that other receivers get them too.
    const bool isOurs = reply->getID() == MessageId::MapQuery || reply->getID() == MessageId::MapPlayerQuery;
    if (!reply->succeeded()) return isOurs;

    if (reply->getID() == MessageId::MapQuery) {
        redraw();
    } else if (const auto* teleport = reply->as<ProtocolMapTeleport>()) {
        onTeleported(teleport);
    } else if (const auto* owner = reply->as<ProtocolMapPlayerQuery>()) {
        showOwnerPopup(owner->getWorldMapItem());
    } else if (const auto* wonder = reply->as<ProtocolBuildingQueryWonder>()) {
        if (!wonder->getIsFromAlliance()) showPopup(WonderPopupLayer::create(wonder->getWonder()));
    } else if (const auto* speedUp = reply->as<ProtocolPendingOrderSpeedUp>()) {
        updateOwnMarch(speedUp->getPendingOrder());
    } else if (const PendingOrder* march = marchStartedBy(reply)) {
        addMarch(march);
    }
    return isOurs;
}

bool WorldMapBackgroundLayer::onReceiveNetNotify(YkProtocol* push) {
    if (YkNode::onReceiveNetNotify(push)) return true;
    if (const auto* complete = push->as<ProtocolNotifyOrderComplete>()) {
        completeOwnMarch(complete->getPendingOrder());
        refreshView();
    } else if (const auto* change = push->as<ProtocolNotifyOrderChange>()) {
        // Changes to existing orders are not taken up here, only orders that are new.
        if (change->getIsNewOrder()) addMarch(change->getPendingOrder());
    } else if (push->getID() == MessageId::NotifyRename) {
        takeOwnNewName();
    }
    // A push may concern other parts of the screen as well, so it is never claimed.
    return false;
}

/// The cells keep the summaries that the last query sent, so the player's own still carry the old name.
void WorldMapBackgroundLayer::takeOwnNewName() {
    // Walks the whole range of loaded cells, not just those in view, because any of them may be
    // scrolled into view before the next query. Gaps in it are null and are skipped.
    for (int row = m_window->getDataRowMin(); row < m_window->getDataRowMin() + m_window->getRowCount(); ++row) {
        for (int column = m_window->getDataColumnMin();
             column < m_window->getDataColumnMin() + m_window->getColumnCount(); ++column) {
            const WorldMapItem* item = m_window->getItem(row, column);
            if (item && Player::isSignedIn(item->getPlayer()))
                item->getPlayer()->setNickName(ownPlayer()->getNickName());
        }
    }
    redraw();
}

// Marches

/// Order ids are counted for each player, so another player's order may share its id with one of ours.
PendingOrderTroopMarch* WorldMapBackgroundLayer::findOwnMarch(const PendingOrder* order) const {
    if (!order || !Player::isSignedIn(order->getPlayer())) return nullptr;
    return m_window->getPendingOrderTroopMarch(order->getId(), ownPlayer()->getID());
}

void WorldMapBackgroundLayer::addMarch(const PendingOrder* order) {
    // A march that the window already has is updated in place, so that the player's own order is
    // not listed twice.
    if (updateOwnMarch(order)) return;
    // The window gets its own copy, so that later changes to the march do not reach into the
    // message. Orders that are not troop marches are dropped with the copy.
    const Ref<PendingOrder> copy = order->clone();
    if (auto* march = dynamic_cast<PendingOrderTroopMarch*>(copy.get()))
        m_window->getPendingTroopMarchArray().emplace_back(march);
}

bool WorldMapBackgroundLayer::updateOwnMarch(const PendingOrder* order) {
    PendingOrderTroopMarch* march = findOwnMarch(order);
    if (!march) return false;
    // Copies into the existing object rather than replacing it, so pointers to the march stay
    // valid.
    march->copy(order);
    m_container->forgetTroopMarch(march); // its sprite is still walking to the old timetable
    refreshTroopMarch();
    return true;
}

void WorldMapBackgroundLayer::completeOwnMarch(const PendingOrder* order) {
    PendingOrderTroopMarch* march = findOwnMarch(order);
    if (!march) return;
    const bool changesMap = march->getPurpose() == MarchPurpose::Camp || march->getPurpose() == MarchPurpose::JoinArmy;
    // These two purposes change what stands on the cells, so the map is asked for again, and the
    // march stays listed until then.
    if (changesMap) return queryMap(true);
    // Forgotten before it is erased, since its sprite's action still points to it and erasing may
    // free it.
    m_container->forgetTroopMarch(march);
    std::erase(m_window->getPendingTroopMarchArray(), march);
}

void WorldMapBackgroundLayer::tick() {
    bool awaitsServer = false;
    bool hasMapChanged = false;
    for (PendingOrderTroopMarch* march : m_window->getPendingTroopMarchArray()) {
        const MarchPhase phase = march->getStatus();
        awaitsServer |= phase == MarchPhase::Waiting;
        // The last status lets each change of phase be handled once. Without it, a returning
        // harvest would be taken from its site again every second.
        if (phase == march->getLastStatus()) continue;
        march->setLastStatus(phase);
        if (phase == MarchPhase::Returning && march->getPurpose() == MarchPurpose::Harvest)
            hasMapChanged |= takeHarvest(march);
    }
    refreshTroopMarch();
    // Repeated each tick for as long as a march waits for the server, but not forced, so the query
    // interval still holds.
    if (awaitsServer) queryMap(false);
    // Left until after the loop, so that several emptied sites cost one redraw.
    if (hasMapChanged) redraw();
}

/// Takes the march's load from its site, and says whether that has used the site up.
bool WorldMapBackgroundLayer::takeHarvest(const PendingOrderTroopMarch* march) {
    const int row = march->getDestinationRow();
    const int column = march->getDestinationColumn();
    auto* site = dynamic_cast<WorldMapItemResource*>(m_window->getItem(row, column));
    // The cell may be outside the window or may no longer hold a resource, and then there is
    // nothing to reduce.
    if (!site) return false;
    // A site of 500 that loses a load of 200 keeps 300 and stays. A load of 500 brings it to 0,
    // and a plain item takes its place on the cell.
    site->setAmount(saturated(site->getAmount()) - saturated(march->getLoad()));
    if (site->getAmount() > 0) return false;
    m_window->setItem(row, column, makeRef<WorldMapItem>(row, column));
    return true;
}

void WorldMapBackgroundLayer::refreshTroopMarch() {
    if (!m_isHidden) m_container->refreshTroopMarch(getVisibleCells());
}
