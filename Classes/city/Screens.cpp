#include "shell/Screens.h"

#include "shell/NotYetBuilt.h"

namespace screens {

ValdruneMainLayer* createCity(bool /*isFromWelcomeLayer*/) {
    return notYetBuilt();
}

void resetCityFirstTime() {}

void setCityOpenTarget(BuildingId /*building*/) {}

void setCityOpenTargetToForge() {}

void showBuildingLayer(BuildingId /*building*/, ValdrunePopupLayer* /*popup*/) {}

OrderListPanel* createOrderList(const Rect& bounds, Node* parent) {
    return notYetBuilt(bounds, parent);
}

ValdrunePopupLayer* createOrderHelp(const std::vector<Ref<PendingOrder>>& /*alliesOrders*/) {
    return notYetBuilt();
}

ValdrunePopupLayer* createSpeedUp(PendingOrder* /*order*/) {
    return notYetBuilt();
}

} // namespace screens
