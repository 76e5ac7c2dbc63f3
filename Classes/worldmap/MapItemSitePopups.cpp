/*
 * Shows what can be done at a resource site, at a lair and on vacant land. Each popup builds its
 * contents once in initAsSubLayer and gives its march id to the base class, which closes it when
 * such a march is sent. The resource popup also recomputes its two lines every period from the
 * march at work there. Teleporting takes two answers: the player's to a question, which sends the
 * request, then the server's, which closes the popup or tells why not.
 */
#include "worldmap/MapItemSitePopups.h"

#include "data/Arithmetic.h"
#include "data/GameData.h"
#include "data/items/Item.h"
#include "data/items/ItemId.h"
#include "data/orders/PendingOrderTroopMarch.h"
#include "engine/core/Log.h"
#include "protocol/map/ProtocolMapTeleport.h"
#include "shell/Requests.h"

namespace {

constexpr float kPanelHeight = 0.6f;
constexpr int kTagTeleportQuestion = MapItemEmptyLandPopupLayer::kTag + 100;

// Gold dust has a single rate, whatever the site's level; other sites take theirs from a table by
// level.
int gatherSpeedOf(const WorldMapItemResource* site) {
    const GameData* game = GameData::getInstance();
    if (site->getStatus() == Status::GoldDust) return game->getWorldMapGoldDustHarvestBase();
    return Utils::entryNumbered(game->getWorldMapResourceHarvestBase(), site->getLevel());
}

/// A march that is at work has a stay of some length.
int64_t gatheredBy(const PendingOrderTroopMarch* march) {
    // The load fills evenly over the stay: 15 of 60 minutes with a load of 1000 give 15 * 1000 /
    // 60 = 250. Multiplying first keeps the fraction that a whole-number division of the times
    // would lose, and the product is capped instead of overflowing.
    const int64_t gathered = saturatedProduct(march->getDoTimeElapsed(), march->getLoad()) / march->getDoDuration();
    logLine("%lld", static_cast<long long>(gathered));
    return gathered;
}

void askToTeleport() {
    const Item* item = ItemCache::getInstance()->getItem(ItemId::Teleport);
    askQuestion(tr("city_teleport_prompt", item ? item->getText() : "", ownPlayer()->getItemCount(ItemId::Teleport)),
                kTagTeleportQuestion);
}

} // namespace

// Resource site

MapItemResourcePopupLayer::MapItemResourcePopupLayer(WorldMap* window, WorldMapItemResource* site)
    : MapItemPopupLayer(site, MessageId::MapHarvest), m_window(window) {
    setTag(kTag);
}

void MapItemResourcePopupLayer::initAsSubLayer() {
    MapItemPopupLayer::initAsSubLayer();
    addHeader(kPanelHeight, getItem()->getImageName());
    m_occupier = addLine("");
    m_capacity = addLine("");
    addButtons({{saveOption(), marchOption("harvest", AttackPurpose::Harvest)}});
    // Fills the two lines left empty above, so both labels must exist by now.
    updateByDataPeriod();
}

void MapItemResourcePopupLayer::updateByDataPeriod() {
    MapItemPopupLayer::updateByDataPeriod();
    const auto* site = getItem<WorldMapItemResource>();
    const auto showCapacity = [&](const char* format, int64_t amount) {
        m_capacity->setString(
            formatText(format, tr("resource_capacity"), amount, tr("gather_speed"), gatherSpeedOf(site)));
    };

    if (const PendingOrderTroopMarch* march = m_window->getBeginDoingTroopMarch(site->getRow(), site->getColumn())) {
        showPlayer(m_occupier, ui::captioned("occupier", ""), march->getPlayer());
        // The site's own amount stays as it is; only the number shown goes down: 5000 with 250
        // gathered reads 4750.
        showCapacity("%s:%lld  %s:%d", saturated(site->getAmount()) - saturated(gatheredBy(march)));
    } else {
        // The word for nobody is part of the prefix, as there is no player to name.
        showPlayer(m_occupier, ui::captioned("occupier", tr("none")), nullptr);
        showCapacity("%s:%lld %s:%d", site->getAmount());
    }
}

// Lair

MapItemLairPopupLayer::MapItemLairPopupLayer(WorldMapItemLair* lair)
    : MapItemPopupLayer(lair, MessageId::MapAttackLair) {}

void MapItemLairPopupLayer::initAsSubLayer() {
    MapItemPopupLayer::initAsSubLayer();
    const auto* lair = getItem<WorldMapItemLair>();
    const MapLair* kind = lair->getMapLair();
    const MapLairLevel* level = lair->getMapLairLevel();

    addHeader(kPanelHeight, lair->getImageName());
    if (kind) addLine(kind->getDescription(lair->getParamIndex()), ui::kSand);
    // An unknown kind leaves out both lines, a known kind without a level only this one. The first
    // number is the clears left: 2 of 5 done reads 3/5.
    if (kind && level) {
        const int clears = kind->getClearTimesMax();
        addLine(formatText("%s:%d/%d %s:%d/%d", tr("monster"), int64_t{clears} - lair->getClearTimes(), clears,
                           tr("stamina"), ownPlayer()->getStamina(), level->getStamina()));
    }
    addButtons({{saveOption(), marchOption("attack_city", AttackPurpose::AttackLair)}});
}

// Vacant land

MapItemEmptyLandPopupLayer::MapItemEmptyLandPopupLayer(WorldMap* window, WorldMapItem* land)
    : MapItemPopupLayer(land, MessageId::MapCamp), m_window(window) {
    setTag(kTag);
}

void MapItemEmptyLandPopupLayer::initAsSubLayer() {
    MapItemPopupLayer::initAsSubLayer();
    addHeader(kPanelHeight, "map_item_empty_land.png");
    // The teleport question carries no cell; the handler of its answer finds the cell through
    // getItem().
    addButtons({{saveOption()},
                {marchOption("occupy_coord", AttackPurpose::Occupy), {"teleport_city", [] { askToTeleport(); }}}});
}

bool MapItemEmptyLandPopupLayer::onMessageLayerResult(int button, int tag, const YkUserObject& userObject) {
    if (MapItemPopupLayer::onMessageLayerResult(button, tag, userObject)) return true;
    // Only an OK to this popup's own question sends the request; other results are left unclaimed.
    if (button != kButtonOk || tag != kTagTeleportQuestion) return false;
    sendRequest<ProtocolMapTeleport>(m_window, getItem()->getRow(), getItem()->getColumn());
    return true;
}

bool MapItemEmptyLandPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (MapItemPopupLayer::onReceiveNetResponse(reply)) return true;
    if (reply->getID() != MessageId::MapTeleport) return false;

    if (reply->succeeded()) {
        toast("city_teleport_success");
        backCallback();
    } else if (reply->failedWith(Reason::NotEnough)) {
        ValdruneMainLayer::showNotEnoughPrompt(ItemId::Teleport);
    } else {
        toastFailure(reply, {{Reason::WrongState, "cannot_teleport_due_to_troop_march"},
                             {Reason::Full, "empty_land_already_occupied"}});
    }
    return false;
}
