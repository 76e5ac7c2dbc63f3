/*
 * Lays out the defence centre's panel: the building's own order row, the count of traps, the grid
 * of traps, and a second order row for the batch in progress. updateByData refreshes the count and
 * the grid, while the base class is called first in each override.
 */
#include "city/MyCityDefenceCenterPopupLayer.h"

#include "city/CityUi.h"
#include "city/MyCityAcademyPopupLayer.h"
#include "city/TroopGrid.h"
#include "data/troops/Troop.h"

namespace {

constexpr const char* kPanel = "bg_popup_24.png";

// The batch is looked up under the order type for training troops.
PendingOrder* findTrapOrder() {
    return ownPlayer()->getPendingOrderByType(OrderType::TroopTrain);
}

} // namespace

MyCityDefenceCenterPopupLayer::MyCityDefenceCenterPopupLayer() : MyCityPopupLayer(BuildingId::DefenceCenter, kTag) {
    addUsedImageName(kPanel);
}

void MyCityDefenceCenterPopupLayer::initAsSubLayer() {
    MyCityPopupLayer::initAsSubLayer();
    const float width = addPanel(kPanel);
    const float gridWidth = 0.9f * city::kInnerWidth * width;
    addOrderRow(width, 0.735f);
    m_count = ui::label(this, "", 0.04f, {0.5f, 0.645f, gridWidth, 0.06f}, {.color = ui::kSand});
    m_table = DefenceCenterTrapTableView::create(this, {0.5f, 0.415f, gridWidth, 0.39f});
    addOrderRow(width, 0.16f, 0.1f,
                {.findOrder = findTrapOrder, .cancelTag = kTagCancelTraps, .idleKey = "no_trap_is_building"});
    // The count starts as an empty text, so this first fill must follow the creation of both label
    // and table.
    updateByData();
}

void MyCityDefenceCenterPopupLayer::updateByData() {
    MyCityPopupLayer::updateByData();
    Player* player = ownPlayer();
    m_count->setString(city::shareText("troop_type_defence", player->getTotalTrap(), player->getTrapCapacity()));
    m_table->refreshAllCells();
}

bool MyCityDefenceCenterPopupLayer::onMessageLayerResult(int button, int tag, const YkUserObject& userObject) {
    if (MyCityPopupLayer::onMessageLayerResult(button, tag, userObject)) return true;
    // The question about a locked trap is answered here. OK leads to the academy; every other
    // button is consumed without effect.
    if (tag != DefenceCenterTrapTableView::kTagLocked) return false;
    if (button == kButtonOk) MyCityAcademyPopupLayer::showInPlaceOf(this);
    return true;
}
