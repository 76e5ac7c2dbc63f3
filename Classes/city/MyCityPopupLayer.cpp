/*
 * Gives the buildings' popups their shared title, order row and level-up handling. The level-up
 * button and the construction row share one place, and the button shows only while no construction
 * of this building is pending. Both the data update and the periodic update check this, so the
 * button returns once the order is gone.
 */
#include "city/MyCityPopupLayer.h"

#include "city/BuildingLevelUpPopupLayer.h"
#include "city/CityUi.h"
#include "data/city/Building.h"
#include "data/text/Phrases.h"
#include "shell/Requests.h"

using city::kInnerWidth;

MyCityPopupLayer::MyCityPopupLayer(BuildingId building, int tag) : m_buildingId(building) {
    setTag(tag);
}

float MyCityPopupLayer::addPanel(const std::string& image, float height) {
    return city::addTitledPanel(this, "", image, height);
}

void MyCityPopupLayer::addOrderRow(float panelWidth, float y, float height) {
    // Puts the button's left edge on the row's left edge. With a row 0.8 wide and a button 0.2
    // wide, x is 0.5 - 0.4 + 0.1 = 0.2, so the button spans 0.1 to 0.3.
    const float x = 0.5f - kInnerWidth * panelWidth / 2 + city::buttonWidth(this, height) / 2;
    m_levelUpButton = city::addButton(this, "upgrade", {x, y}, height, [this] { buildingLevelUpTouchCallback(); });
    addOrderRow(panelWidth, y, height,
                {.findOrder = [this] { return findConstruction(); }, .cancelTag = kTagCancelConstruction});
}

OrderRow* MyCityPopupLayer::addOrderRow(float panelWidth, float y, float height, OrderRow::Options options) {
    return ui::add<OrderRow>(this, {0.5f, y, kInnerWidth * panelWidth, height}, std::move(options));
}

YkLabelTTF* MyCityPopupLayer::addValueRow(float panelWidth, float y, const char* key, const std::string& icon) {
    return city::addValueRow(this, panelWidth, y, key, icon);
}

PendingOrder* MyCityPopupLayer::findConstruction() const {
    return ownPlayer()->getPendingOrder(OrderType::Building, m_buildingId);
}

void MyCityPopupLayer::updateByData() {
    ValdrunePopupLayer::updateByData();
    const std::string name = BuildingCache::getInstance()->getBuildingName(m_buildingId);
    setTitleText(nameWithLevel(name, ownBuildingLevel(m_buildingId)));
    showLevelUpButton();
}

void MyCityPopupLayer::updateByDataPeriod() {
    ValdrunePopupLayer::updateByDataPeriod();
    showLevelUpButton();
}

void MyCityPopupLayer::showLevelUpButton() {
    // The button stays null in a popup that never adds the building's own row.
    if (m_levelUpButton) m_levelUpButton->setVisible(!findConstruction());
}

void MyCityPopupLayer::buildingLevelUpTouchCallback() {
    const Building* building = BuildingCache::getInstance()->getBuilding(m_buildingId);
    // With 10 entries in the level array, level 9 may still go on and level 10 gets the toast, as
    // does a building the cache doesn't know.
    if (!building || ownBuildingLevel(m_buildingId) >= std::ssize(building->getLevelArray()))
        return toast("building_level_reach_max");
    showNextPopupLayer(BuildingLevelUpPopupLayer::createForBuilding(m_buildingId), PopupMode::StepAside);
}

bool MyCityPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (ValdrunePopupLayer::onReceiveNetResponse(reply)) return true;
    const MessageId id = reply->getID();
    // Only a success refreshes the scene, but the order button's handler sees failures as well.
    if (reply->succeeded() && (id == MessageId::BuildingLevelUp || id == MessageId::PendingOrderCancel)) refreshScene();
    return handleOrderButtonReply(reply);
}
