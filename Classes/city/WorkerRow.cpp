/*
 * Shows a building's worker count between an icon and two buttons. "Buy" opens the shop at once,
 * but the plus only sends a query: the workers' popup opens when a successful reply reaches
 * onReceiveNetResponse.
 */
#include "city/WorkerRow.h"

#include "city/CityUi.h"
#include "city/MyCityWorkerPopupLayer.h"
#include "city/WorkerKind.h"
#include "protocol/building/ProtocolBuildingQueryWorker.h"
#include "shell/Requests.h"
#include "shell/Screens.h"

Rect WorkerRow::boundsIn(float panelWidth, float y) {
    return {0.5f, y, city::kInnerWidth * panelWidth, 0.108f};
}

bool WorkerRow::init() {
    constexpr float kIconHeight = 0.75f;
    const char* icon = WorkerKind::of(m_building).icon;
    const float iconWidth = ui::widthOf(this, icon, kIconHeight);
    ui::image(this, icon, ui::fromLeft(0, 0.5f, iconWidth, kIconHeight));
    m_count = ui::label(this, "", kIconHeight / 2, {1.1f * iconWidth, 0.5f, 0, kIconHeight});
    // Anchored at its left edge, so a longer count grows away from the icon.
    m_count->setAnchorPoint({0, 0.5f});
    m_plus = ui::imageButton(this, "tag_plus.png", Point(0, 0.5f), kIconHeight, [this] { workerPlusTouchCallback(); });
    city::addButton(this, "buy", {1 - city::buttonWidth(this, 1) / 2, 0.5f}, 1, [this] { buyTouchCallback(); });
    return true;
}

void WorkerRow::updateByData() {
    m_count->setString(WorkerKind::of(m_building).getCountText());
    // The text must be set first, because the plus is placed from the label's new right edge.
    m_plus->setPositionX(m_count->getBoundingBox().right() + 0.7f * m_plus->getBoundingBox().width);
}

void WorkerRow::workerPlusTouchCallback() {
    sendRequest<ProtocolBuildingQueryWorker>();
}

void WorkerRow::buyTouchCallback() {
    openShop(m_shopGroup, ShopMode::Use);
}

bool WorkerRow::onReceiveNetResponse(YkProtocol* reply) {
    if (reply->getID() != MessageId::BuildingQueryWorker) return false;
    // A failed reply opens nothing, yet is still reported as handled.
    if (reply->succeeded())
        m_popup->showNextPopupLayer(MyCityWorkerPopupLayer::create(m_building), PopupMode::StepAside);
    return true;
}
