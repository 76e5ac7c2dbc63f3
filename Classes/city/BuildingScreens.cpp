// What a tap on each building leads to.

#include "city/BuildingLevelUpPopupLayer.h"
#include "city/BuildingSprite.h"
#include "city/CityUi.h"
#include "city/MyCityAcademyPopupLayer.h"
#include "city/MyCityBarrackPopupLayer.h"
#include "city/MyCityCasinoSelectMultiPopupLayer.h"
#include "city/MyCityDefenceCenterPopupLayer.h"
#include "city/MyCityHallOfWarPopupLayer.h"
#include "city/MyCityHospitalPopupLayer.h"
#include "city/MyCityMainLayer.h"
#include "city/MyCityPrisonPopupLayer.h"
#include "city/MyCityResourcePopupLayer.h"
#include "city/MyCityStorageHousePopupLayer.h"
#include "city/MyCityStrongholdPopupLayer.h"
#include "city/SpeedUpPopupLayer.h"
#include "data/city/Building.h"
#include "data/progress/FeatureUnlock.h"
#include "protocol/building/ProtocolBuildingQueryStronghold.h"
#include "protocol/prisoners/ProtocolPrisonerQuery.h"
#include "protocol/wonder/ProtocolBuildingQueryWonder.h"
#include "shell/Requests.h"
#include "shell/Screens.h"
#include "shell/widgets/ToastSprite.h"

namespace {

/// The screen of a site: the work under way on it, or the offer to begin. Null, after a toast, while it is blocked.
ValdrunePopupLayer* createSitePopup(BuildingId id) {
    // An order under way comes first: a site that is already being built leads to the speed-up
    // screen without a look at its prerequisites.
    if (PendingOrder* order = ownPlayer()->getPendingOrder(OrderType::Building, id))
        return SpeedUpPopupLayer::create(order);
    Building* building = BuildingCache::getInstance()->getBuilding(id);
    if (!building) return nullptr;
    // A temporary record at level 0 that serves only to ask about the prerequisites. It works
    // without the player having a record of this building, and it is released on return.
    const auto site = makeRef<BuildingData>(building, 0);
    if (site->isFirstLevelBuildingPrerequisiteMeet()) return BuildingLevelUpPopupLayer::createForBuilding(id);
    ToastSprite::show(site->getFirstLevelBuildingPrerequisiteText());
    return nullptr;
}

/// Null for a building that does not open at once.
ValdrunePopupLayer* createBuildingPopup(BuildingId id) {
    switch (id) {
    case BuildingId::Mine:
    case BuildingId::Marketplace:
    case BuildingId::Farm: return MyCityResourcePopupLayer::create(id);
    case BuildingId::StorageHouse: return MyCityStorageHousePopupLayer::create();
    case BuildingId::DefenceCenter: return MyCityDefenceCenterPopupLayer::create();
    case BuildingId::Academy: return MyCityAcademyPopupLayer::create();
    case BuildingId::Barrack: return MyCityBarrackPopupLayer::create();
    case BuildingId::Hospital: return MyCityHospitalPopupLayer::create();
    case BuildingId::HallOfWar: return MyCityHallOfWarPopupLayer::create();
    case BuildingId::Casino:
        // The check stands before the popup is created, so a locked casino yields null, as an
        // unknown building does.
        if (!requireFeature(Feature::Casino)) return nullptr;
        return MyCityCasinoSelectMultiPopupLayer::create();
    // The wonder ends up here while it is locked, because createBuildingQuery() has then returned
    // nothing for it.
    default: return nullptr;
    }
}

/// Null for a building that needs none, and for the wonder while it is locked.
Ref<YkProtocol> createBuildingQuery(BuildingId id) {
    if (id == BuildingId::Stronghold) return makeRef<ProtocolBuildingQueryStronghold>();
    if (id == BuildingId::Prison) return makeRef<ProtocolPrisonerQuery>();
    // The order of the two conditions matters: requireFeature() is asked only for the wonder, not
    // on a tap on some other building.
    if (id == BuildingId::Wonder && requireFeature(Feature::Wonder)) return makeRef<ProtocolBuildingQueryWonder>(false);
    return {};
}

} // namespace

// Three cases are settled in order: a scene other than the city, a building not yet built, and a
// finished one. A finished building opens either at once or after a query, in which case
// showQueriedBuildingLayer() completes the work.
void BuildingSprite::showBuildingLayer(BuildingId id, ValdrunePopupLayer* popup) {
    const YkMainLayer* scene = YkMainLayer::requireCurrent();
    if (!scene) return;
    if (scene->getTag() != ScreenTag::City) return Yk::sharedYk()->replaceMainLayer(MyCityMainLayer::create());
    // The site popup is created before showInPlaceOf() runs, so a toast about prerequisites
    // appears before the old popup is dealt with. The result may be null.
    if (ownBuildingLevel(id) < 1) return showInPlaceOf(popup, createSitePopup(id));

    if (const Ref<YkProtocol> query = createBuildingQuery(id)) {
        // The old popup goes now, not when the reply comes, since the reply handler does not know
        // of it.
        if (popup) popup->onBack();
        Yk::sharedYk()->sendProtocol(query);
    } else {
        showInPlaceOf(popup, createBuildingPopup(id));
    }
}

void BuildingSprite::showQueriedBuildingLayer(YkProtocol* reply) {
    // Success is part of this condition, so a failed stronghold query opens nothing.
    if (reply->getID() == MessageId::BuildingQueryStronghold && reply->succeeded()) {
        showPopup(MyCityStrongholdPopupLayer::create());
    } else if (const auto* wonder = reply->as<ProtocolBuildingQueryWonder>()) {
        // Replies flagged as coming from the alliance open no screen here.
        if (wonder->succeeded() && !wonder->getIsFromAlliance()) showPopup(screens::createWonder(wonder->getWonder()));
    } else if (const auto* prison = reply->as<ProtocolPrisonerQuery>()) {
        // Also after a failure: the popup is the only way to the prison's upgrade button.
        showPopup(MyCityPrisonPopupLayer::create(prison->getPrisonerArray()));
    }
}
