/*
 * Implements the functions of the screens namespace by passing each call on to a city class.
 * Callers get base types such as OrderListPanel and ValdrunePopupLayer back, so they need not
 * include the city's headers. No state is held here.
 */
#include "shell/Screens.h"

#include "city/BuildingSprite.h"
#include "city/MyCityMainLayer.h"
#include "city/PendingOrderHelpPopupLayer.h"
#include "city/PendingOrderLayer.h"
#include "city/SpeedUpPopupLayer.h"

namespace screens {

ValdruneMainLayer* createCity(bool isFromWelcomeLayer) {
    MyCityMainLayer* city = MyCityMainLayer::create();
    // The flag arrives after create() has returned, so nothing that runs inside create() can
    // depend on it.
    city->setIsFromWelcomeLayer(isFromWelcomeLayer);
    return city;
}

void resetCityFirstTime() {
    MyCityMainLayer::resetFirstTime();
}

void setCityOpenTarget(BuildingId building) {
    // The action tells how the number is to be read: here as a building id, below as a screen
    // constant.
    MyCityMainLayer::setOpenTarget(MyCityMainLayer::OpenAction::Building, static_cast<int>(building));
}

void setCityOpenTargetToForge() {
    MyCityMainLayer::setOpenTarget(MyCityMainLayer::OpenAction::Screen, MyCityMainLayer::kForge);
}

void showBuildingLayer(BuildingId building, ValdrunePopupLayer* popup) {
    BuildingSprite::showBuildingLayer(building, popup);
}

OrderListPanel* createOrderList(const Rect& bounds, Node* parent) {
    return PendingOrderLayer::create(bounds, parent);
}

ValdrunePopupLayer* createOrderHelp(const std::vector<Ref<PendingOrder>>& alliesOrders) {
    return PendingOrderHelpPopupLayer::create(alliesOrders);
}

ValdrunePopupLayer* createSpeedUp(PendingOrder* order) {
    return SpeedUpPopupLayer::create(order);
}

} // namespace screens
