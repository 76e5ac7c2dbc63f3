/*
 * Draws the scrolling part of the map: ground tiles, pooled sprites for the cells in view, marches
 * and their trails. Refreshing compares what the window's items and marches say is shown with what
 * should be shown, and changes only the difference. These shown marks and the sprite lists
 * therefore have to be changed together, or something is drawn twice or not at all. A march's
 * sprite runs an action for the time that is left in its phase, and when it ends the march is
 * forgotten so that the next refresh draws the phase that has followed.
 */
#include "worldmap/WorldMapBackgroundContainer.h"

#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "worldmap/MapPictures.h"
#include "worldmap/MarchRoute.h"
#include "worldmap/WorldMapItemSprite.h"
#include "worldmap/WorldMapTroopSprites.h"
#include "yk/Yk.h"

namespace {

// A trail lies under the marches, and a battle covers both.
enum ZOrder { kTrails = 1, kMarches = 2, kBattles = 3 };

// Behind the scroll view, which has to see a drag wherever it starts; and a march before the cell it stands on.
constexpr int kMarchTouchRank = 1;
// Ranks are added to the container's own priority, so a march ends up one below a cell and is
// asked first.
constexpr int kCellTouchRank = 2;

float seconds(int64_t millis) {
    return static_cast<float>(millis) / 1000;
}

bool isFight(MarchPurpose purpose) {
    return purpose == MarchPurpose::AttackCity || purpose == MarchPurpose::AttackCamp;
}

template <class Sprite>
void removeSprites(std::vector<Sprite*>& sprites, auto&& isToGo) {
    // The lists hold plain pointers, so a sprite leaves its parent and its list in the same pass.
    std::erase_if(sprites, [&](Sprite* sprite) {
        if (!isToGo(sprite->getMarch())) return false;
        sprite->removeFromParent();
        return true;
    });
}

} // namespace

WorldMapBackgroundContainer* WorldMapBackgroundContainer::create(WorldMap* window, const Rect& bounds,
                                                                 int touchPriority, Node* parent) {
    auto* container = makeTemporary<WorldMapBackgroundContainer>(window);
    // Frame and priority have to be set before init, which measures the cells against the
    // container's size and hands the priority on to the pooled sprites.
    Utils::setFrame(bounds, container, parent);
    container->setPriority(touchPriority);
    container->init();
    return container;
}

bool WorldMapBackgroundContainer::init() {
    // The lower limit of 1 avoids a division by zero for a window without columns.
    const float cellHeight = 1.0f / static_cast<float>(std::max(1, m_window->getColumnCount()));
    m_cellSize = Utils::Bounds2Rect(ui::frameShape(this, kCellFrame, {}, cellHeight), this).size();
    addGround();
    // The pool's size is found by dividing by the cell size. Without a pool the cells simply get
    // no sprite.
    if (!m_cellSize.isEmpty()) addItemPool();
    return true;
}

void WorldMapBackgroundContainer::addGround() {
    const int rows = GameData::getInstance()->getWorldMapQueryTileRowCount();
    const int columns = GameData::getInstance()->getWorldMapQueryTileColumnCount();
    for (int up = 0; up < rows; ++up) {
        const Size tile = ui::shapeOf(this, "bg_5.png", {}, 1.0f / static_cast<float>(rows)).size();
        for (int across = 0; across < columns; ++across) {
            const Point corner(static_cast<float>(across) * tile.width, static_cast<float>(up) * tile.height);
            // Tiles are counted from the lower left corner, but the image is placed by its centre,
            // hence the added half tile.
            ui::image(this, "bg_5.png", {corner + tile.centre(), tile});
        }
    }
}

void WorldMapBackgroundContainer::addItemPool() {
    const Size screen = Director::shared().getWindowSize();
    // The 2 extra make up for the fraction that the cast drops and for cells cut off at the edges.
    // A screen of 640 by 1000 with cells of 200 by 120 gives 8 + 2 = 10 rows and 2 * (3 + 2) = 10
    // sprites in each, so 100 in all.
    const int rows = static_cast<int>(screen.height / m_cellSize.height) + 2;
    const int perRow = 2 * (static_cast<int>(screen.width / m_cellSize.width) + 2);
    const Rect bounds = boundsAt({}, kCellFrame, 1);
    for (int made = 0; made < rows * perRow; ++made)
        recycle(WorldMapItemSprite::create(bounds, getPriority() + kCellTouchRank, this));
}

Point WorldMapBackgroundContainer::pointOf(Point place) const {
    // Places count from the window's scroll base, and the added half leads to the cell's middle.
    // With a base column of 10 and cells 100 wide, column 12 lies at 2.5 * 100 = 250. Rows grow
    // downwards but points upwards, so the height is subtracted from the container's.
    const float across = place.x - static_cast<float>(m_window->getScrollColumnMin());
    const float down = place.y - static_cast<float>(m_window->getScrollRowMin());
    return {(across + 0.5f) * m_cellSize.width, getContentSize().height - (down + 0.5f) * m_cellSize.height};
}

Rect WorldMapBackgroundContainer::boundsAt(Point place, const std::string& frame, float cellsHigh) const {
    const Point point = pointOf(place);
    const Size size = getContentSize();
    return ui::frameShape(this, frame, {point.x / size.width, point.y / size.height},
                          cellsHigh * m_cellSize.height / size.height);
}

// Cells

void WorldMapBackgroundContainer::recycle(WorldMapItemSprite* sprite) {
    // Leaves m_usedItems alone: a caller that recycles a used sprite has to take it off that list
    // itself, or it would be on both.
    sprite->hide();
    m_freeItems.push_back(sprite);
}

// Does not reset the shown marks of items and marches. While those stay set, the refresh methods
// take everything as drawn and leave the map bare.
void WorldMapBackgroundContainer::recycleAllUsedItems() {
    for (WorldMapItemSprite* sprite : m_usedItems) recycle(sprite);
    m_usedItems.clear();
    const auto any = [](const PendingOrderTroopMarch*) { return true; };
    removeSprites(m_marches, any);
    removeSprites(m_trails, any);
}

void WorldMapBackgroundContainer::setSpritesAnimating(bool isOn) {
    for (Node* sprite : m_usedItems) ui::setAnimating(sprite, isOn);
    for (Node* sprite : m_marches) ui::setAnimating(sprite, isOn);
    for (Node* sprite : m_trails) ui::setAnimating(sprite, isOn);
}

/// One that has shown this name before is spared drawing the text again. Null if the pool is empty.
WorldMapItemSprite* WorldMapBackgroundContainer::popFreeWorldMapItemSprite(const std::string& name) {
    if (m_freeItems.empty()) return nullptr;
    auto found = std::ranges::find(m_freeItems, name, &WorldMapItemSprite::getName);
    if (found == m_freeItems.end()) found = m_freeItems.begin();
    WorldMapItemSprite* sprite = *found;
    m_freeItems.erase(found);
    return sprite;
}

void WorldMapBackgroundContainer::refreshAllItems(const CellRange& inView) {
    // Sprites are freed before new ones are handed out, so those that have just left the view can
    // serve the cells that have just entered it. A cell that the window no longer has gives its
    // sprite back too.
    std::erase_if(m_usedItems, [&](WorldMapItemSprite* sprite) {
        WorldMapItem* item = m_window->getItem(sprite->getRow(), sprite->getColumn());
        if (item && inView.contains(sprite->getRow(), sprite->getColumn())) return false;
        if (item) item->setIsShown(false);
        recycle(sprite);
        return true;
    });

    for (int row = inView.firstRow; row <= inView.lastRow; ++row) {
        for (int column = inView.firstColumn; column <= inView.lastColumn; ++column) {
            WorldMapItem* item = m_window->getItem(row, column);
            if (!item || item->getIsShown()) continue;
            WorldMapItemSprite* sprite = popFreeWorldMapItemSprite(item->getName());
            // With the pool empty the cell stays unmarked, so a later refresh tries again.
            if (!sprite) continue;
            sprite->setCoord(row, column);
            m_usedItems.push_back(sprite);
            item->setIsShown(true);
        }
    }

    // Only the sprite goes. The march keeps its shown trail status, so the trail does not come
    // back before the phase changes.
    removeSprites(m_trails, [](const PendingOrderTroopMarch* march) { return march->getTimeRemain() <= 0; });
}

// Marches

void WorldMapBackgroundContainer::refreshTroopMarch(const CellRange& inView) {
    for (PendingOrderTroopMarch* march : m_window->getPendingTroopMarchArray()) {
        const MarchPhase phase = march->getStatus();
        // A phase other than rallying needs a leg to have a position. This is settled first
        // because both the current coordinate and walk depend on it.
        const bool hasPlace = phase == MarchPhase::Rallying || legOf(march, phase).has_value();
        const bool isInView = hasPlace && inView.contains(march->getCurrentCoord());
        // Out of view counts as not shown. A march that leaves the view while going changes from
        // Going to None and loses its sprite; on its return it gets a new one with the time then
        // left.
        const MarchPhase wanted = isInView ? phase : MarchPhase::None;
        if (wanted != march->getShownTroopStatus()) {
            march->setShownTroopStatus(wanted);
            removeTroopMarch(march);
            if (isInView) addTroopMarch(march, phase);
        }
        // Done for marches out of view as well, since a trail may cross the view while its march
        // is elsewhere.
        refreshTroopTrail(march, phase);
    }
}

void WorldMapBackgroundContainer::addTroopMarch(PendingOrderTroopMarch* march, MarchPhase phase) {
    const Rect bounds = boundsAt(march->getCurrentCoord(), WorldMapTroopMarchSprite::getShapeFrame(march), 0.6f);
    Action* action = isAtTarget(phase) ? arrive(march, phase) : walk(march, phase);

    auto* sprite = WorldMapTroopMarchSprite::create(march, bounds, getPriority() + kMarchTouchRank, this);
    sprite->setZOrder(kMarches);
    if (action) sprite->runAction(action);
    m_marches.push_back(sprite);
}

/// Null for a stay whose end only the server knows.
Action* WorldMapBackgroundContainer::arrive(PendingOrderTroopMarch* march, MarchPhase phase) {
    const int row = march->getDestinationRow();
    const int column = march->getDestinationColumn();
    const MarchPurpose purpose = march->getPurpose();
    const bool isHarvest = purpose == MarchPurpose::Harvest;
    const long long duration = march->getDoDuration();
    const long long load = march->getLoad();

    // The client's clock has run out but the server has not reported the end, so there is nothing
    // to time. A fight, or a harvest for which the window finds another march at work on the cell,
    // shows a battle instead.
    if (phase == MarchPhase::Waiting) {
        logLine("[addTroopMarch do](%d, %d) client_doing duration = %lld load = %lld", row, column, duration, load);
        const bool isContested = isHarvest && m_window->getDoingTroopMarch(row, column, march);
        if (isContested || isFight(purpose)) playBattle(march->getCurrentCoord());
        return nullptr;
    }
    logLine("[addTroopMarch do](%d, %d) server_doing duration = %lld load = %lld", row, column, duration, load);
    const bool isTimed = isHarvest || isFight(purpose) || purpose == MarchPurpose::Scout;
    return isTimed ? endAfter(act::delay(seconds(march->getDoTimeRemain())), march) : nullptr;
}

Action* WorldMapBackgroundContainer::walk(PendingOrderTroopMarch* march, MarchPhase phase) {
    Point target = march->getCurrentCoord();
    // While rallying, the target is the place where the sprite already stands, so the move goes
    // nowhere and merely serves as a timer for the rally.
    int64_t remaining = march->getRallyTimeRemain();
    if (phase != MarchPhase::Rallying) {
        // The leg is certain to exist here, because refreshTroopMarch adds a march only if it is
        // rallying or has one.
        target = legOf(march, phase)->to;
        remaining = phase == MarchPhase::Going ? march->getGoTimeRemain() : march->getReturnTimeRemain();
    }
    const Ref<WorldMapCoord> cell = cellAt(target);
    logLine("[addTroopMarch move](%d, %d)", cell->getRow(), cell->getColumn());
    return endAfter(act::moveTo(seconds(remaining), pointOf(target)), march);
}

Action* WorldMapBackgroundContainer::endAfter(Action* action, PendingOrderTroopMarch* march) {
    // The callback keeps a plain pointer to the march, so the sprite that runs it has to be
    // removed before the march is let go.
    return act::sequence({action, act::call([this, march] { troopMarchEnd(march); })});
}

void WorldMapBackgroundContainer::playBattle(Point place) {
    // The burst is on none of the lists and removes itself after its last picture, so clearing the
    // map does not cut it short.
    Node* burst = ui::frame(this, "battle_0.png", boundsAt(place, "battle_0.png", 1.5f));
    burst->setZOrder(kBattles);
    burst->runAction(act::sequence({Utils::createAnimate("battle_%d.png", 8, 0.1f), act::removeSelf()}));
    Yk::sharedYk()->playSound("combat.mp3");
}

void WorldMapBackgroundContainer::troopMarchEnd(PendingOrderTroopMarch* march) {
    logLine("troop move end");
    forgetTroopMarch(march);
}

void WorldMapBackgroundContainer::forgetTroopMarch(PendingOrderTroopMarch* march) {
    // Both marks are reset along with the sprites; otherwise the next refresh would see no change
    // of phase and draw nothing.
    march->setShownTroopStatus(MarchPhase::None);
    march->setShownTrailStatus(MarchPhase::None);
    removeTroopMarch(march);
    removeTroopTrail(march);
}

void WorldMapBackgroundContainer::removeTroopMarch(const PendingOrderTroopMarch* march) {
    logLine("removeTroopMarch");
    removeSprites(m_marches, [&](const PendingOrderTroopMarch* shown) { return shown == march; });
}

// Trails

void WorldMapBackgroundContainer::refreshTroopTrail(PendingOrderTroopMarch* march, MarchPhase phase) {
    const MarchPhase wanted = phase == MarchPhase::Done ? MarchPhase::None : phase;
    if (wanted == march->getShownTrailStatus()) return;
    // Noted even if no trail gets drawn, so that a march without one is not tried again at every
    // refresh.
    march->setShownTrailStatus(wanted);
    removeTroopTrail(march);
    addTroopTrail(march, phase);
}

void WorldMapBackgroundContainer::addTroopTrail(PendingOrderTroopMarch* march, MarchPhase phase) {
    // A march at its target has no way to show. Another player's needs to be the tapped one.
    if (isAtTarget(phase) || !(Player::isSignedIn(march->getPlayer()) || march == m_otherTrailMarch)) return;
    const auto leg = legOf(march, phase);
    const auto path = leg ? clipToWindow(*leg, *m_window) : std::nullopt;
    if (!path) return;

    // The sprite turns about its middle, so it is twice as long as the path, and its left half stays empty.
    Rect bounds = boundsAt(path->from, "trail_0.png", 0.25f);
    // Bounds are fractions of the container. A path of 300 points in a container 1200 wide gives 2
    // * 300 / 1200 = 0.5.
    bounds.width = 2 * (pointOf(path->to) - pointOf(path->from)).length() / getContentSize().width;
    auto* trail = WorldMapTroopTrailSprite::create(march, bounds, this);
    // Cells need not be square, so the angle on screen depends on their proportions as well as on
    // the rows and columns crossed.
    trail->setRotation(march->getAngle(m_cellSize.width / m_cellSize.height));
    trail->setZOrder(kTrails);
    m_trails.push_back(trail);
}

void WorldMapBackgroundContainer::removeTroopTrail(const PendingOrderTroopMarch* march) {
    removeSprites(m_trails, [&](const PendingOrderTroopMarch* shown) { return shown == march; });
}

void WorldMapBackgroundContainer::showOtherTroopTrail(PendingOrderTroopMarch* march) {
    hideOtherTroopTrail();
    // Has to be set before the trail is added, since addTroopTrail turns down other players'
    // marches that are not this one.
    m_otherTrailMarch = march;
    addTroopTrail(march, march->getStatus());
}

void WorldMapBackgroundContainer::hideOtherTroopTrail() {
    // The move empties the member first, while the local reference keeps the march alive until its
    // trail is gone.
    if (const Ref<PendingOrderTroopMarch> march = std::move(m_otherTrailMarch)) removeTroopTrail(march);
}
