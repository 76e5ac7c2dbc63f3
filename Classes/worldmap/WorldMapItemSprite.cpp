/*
 * Shows whatever stands on one cell of the map window and reacts to taps on it. `setCoord` stores
 * the cell, and `refresh` looks its item up and puts on the one overlay that suits the item's
 * type. A tap looks the item up again and hands it to `open`, which answers with a popup, a
 * request or a toast, for some types only once a feature check has passed. The sprite keeps the
 * coordinates and no pointer to the item, so it works with what the window holds at that moment.
 */
#include "worldmap/WorldMapItemSprite.h"

#include "data/city/Building.h"
#include "data/progress/FeatureUnlock.h"
#include "data/worldmap/WorldMap.h"
#include "protocol/map/ProtocolMapPlayerQuery.h"
#include "protocol/wonder/ProtocolBuildingQueryWonder.h"
#include "shell/Requests.h"
#include "shell/widgets/ToastSprite.h"
#include "worldmap/ArmyListPopupLayer.h"
#include "worldmap/MapItemOverlays.h"
#include "worldmap/MapItemSitePopups.h"
#include "worldmap/MapPictures.h"
#include "worldmap/WorldMapBackgroundContainer.h"

namespace {

constexpr int kNoLevel = -1;

/// If the lair is above the player's reach, a toast says which building level brings it within.
bool requireLairLevel(int level) {
    // Reaching the lair's level exactly is enough: a reach of 5 opens a level 5 lair, while level
    // 6 brings the toast.
    if (ownPlayer()->getEffectParamFromAll(EffectType::LairLevelUnlock, false) >= level) return true;
    if (const Building* building = BuildingCache::getInstance()->getBuilding(BuildingId::Hospital)) {
        const int needed = building->getBuildingLevelByEffect(EffectType::LairLevelUnlock, level);
        ToastSprite::show(tr("need_building_level_to_continue", building->getName(), needed));
    }
    return false;
}

// The lair's index picks the one entry of the reward parameters that counts for it. A lair without
// a definition drops no honor.
bool dropsHonor(const WorldMapItemLair* lair) {
    const MapLair* definition = lair->getMapLair();
    return definition && definition->getRewardType() == RewardType::Resource
           && Utils::elementOrZero(definition->getRewardParam(), lair->getParamIndex()) == Status::Honor;
}

void openLair(WorldMapItemLair* lair) {
    // Honor is spent at the gem merchant's.
    if (requireFeature(Feature::Lair) && requireLairLevel(lair->getLevel())
        && (!dropsHonor(lair) || requireFeature(Feature::GemShop)))
        showPopup(MapItemLairPopupLayer::create(lair));
}

void openOwned(WorldMapItem* item) {
    // Ownership is tested before the type, so another player's city and camp take the same way: a
    // query about that player. Only the signed-in player's own items are told apart below.
    if (!Player::isSignedIn(item->getPlayer())) {
        sendRequest<ProtocolMapPlayerQuery>(item, item->getPlayer());
    } else if (item->getType() == MapItemType::Camp) {
        showPopup(ArmyListPopupLayer::create(false));
    } else {
        toast("this_is_your_city");
    }
}

// The casts rely on the type naming the item's real class. A type without a case here makes the
// tap do nothing.
void open(WorldMap* window, WorldMapItem* item) {
    switch (item->getType()) {
    case MapItemType::Vacant: showPopup(MapItemEmptyLandPopupLayer::create(window, item)); break;
    case MapItemType::City:
    case MapItemType::Camp: openOwned(item); break;
    case MapItemType::Lair: openLair(static_cast<WorldMapItemLair*>(item)); break;
    case MapItemType::Resource:
        if (requireFeature(Feature::Harvest))
            showPopup(MapItemResourcePopupLayer::create(window, static_cast<WorldMapItemResource*>(item)));
        break;
    case MapItemType::Wonder:
        // No popup is opened here; the tap only sends the query.
        if (requireFeature(Feature::Wonder)) sendRequest<ProtocolBuildingQueryWonder>(false);
        break;
    }
}

} // namespace

WorldMapItemSprite* WorldMapItemSprite::create(const Rect& bounds, int touchPriority,
                                               WorldMapBackgroundContainer* parent) {
    return ui::add<WorldMapItemSprite>({parent, touchPriority}, bounds, parent);
}

bool WorldMapItemSprite::init() {
    m_city = ui::addPassive<WorldMapItemCitySprite>(this, ui::kFull);
    m_wonder = ui::addPassive<WorldMapItemWonderSprite>(this, ui::kFull);
    m_picture = ui::addPassive<MapItemOverlay>(this, ui::kFull);
    // Has to run before the shield and the label are added, or it would hide them too. With all
    // overlays hidden, the null `m_shown` is true to what is on screen.
    for (Node* overlay : getChildren()) overlay->setVisible(false);

    const Rect shield = ui::frameShape(this, "tag_shield_red.png", {0.7f, 0.9f}, 0.35f);
    m_levelShield = ui::frame(this, "tag_shield_red.png", shield);
    m_levelLabel = ui::digits(this, ui::kWhiteDigits, 0, {shield.x, shield.y, shield.width, 0.13125f});
    addTouchArea(this, [this] { touchCallback(); });
    return true;
}

// May be null, and both callers allow for that.
WorldMapItem* WorldMapItemSprite::getItem() const {
    return m_container->getWorldMap()->getItem(m_row, m_column);
}

const std::string& WorldMapItemSprite::getName() const {
    return m_city->getName();
}

void WorldMapItemSprite::setCoord(int row, int column) {
    m_row = row;
    m_column = column;
    refresh();
}

// The coordinates stay as they were. Dropping the overlay also stops the periodic updates, which
// go to `m_shown` alone.
void WorldMapItemSprite::hide() {
    setVisible(false);
    showOverlay(nullptr);
}

void WorldMapItemSprite::refresh() {
    WorldMapItem* item = getItem();
    if (!item) return hide();
    setVisible(true);
    // The column is the x and the row the y: row 7, column 12 becomes the point (12, 7).
    setPosition(m_container->pointOf({static_cast<float>(m_column), static_cast<float>(m_row)}));

    // Both conditions are needed: an item without an image gets no shield whatever its level.
    // Level 0 does get one, as only -1 means none.
    const bool hasLevel = !item->getImageName().empty() && item->getLevel() != kNoLevel;
    m_levelShield->setVisible(hasLevel);
    m_levelLabel->setVisible(hasLevel);
    if (hasLevel) m_levelLabel->setNum(item->getLevel());

    switch (item->getType()) {
    // Returns at once because `m_shown` is now null, and the call after the switch would go
    // through it.
    case MapItemType::Vacant: return showOverlay(nullptr);
    case MapItemType::City: showOverlay(m_city); break;
    case MapItemType::Wonder: showOverlay(m_wonder); break;
    default: showOverlay(m_picture); break;
    }
    // Needed even when the overlay is the same as before, since it may have been showing the item
    // of another cell.
    m_shown->refresh(item);
}

// Hides the old overlay before showing the new one. In the other order, passing the overlay
// already on show would leave it hidden.
void WorldMapItemSprite::showOverlay(MapItemOverlay* overlay) {
    if (m_shown) m_shown->setVisible(false);
    m_shown = overlay;
    if (m_shown) m_shown->setVisible(true);
}

void WorldMapItemSprite::updateByDataPeriod() {
    if (m_shown) m_shown->updateByDataPeriod();
}

void WorldMapItemSprite::touchCallback() {
    if (WorldMapItem* item = getItem()) open(m_container->getWorldMap(), item);
}
