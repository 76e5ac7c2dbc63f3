/*
 * Shows the player's food and ore, each above the amount that is protected, and keeps only the two
 * stocks current between data updates.
 */
#include "city/MyCityStorageHousePopupLayer.h"

#include "city/CityUi.h"

MyCityStorageHousePopupLayer::MyCityStorageHousePopupLayer() : MyCityPopupLayer(BuildingId::StorageHouse, kTag) {
    addUsedImageName("bg_popup_20.png");
}

void MyCityStorageHousePopupLayer::initAsSubLayer() {
    MyCityPopupLayer::initAsSubLayer();
    const float width = addPanel("bg_popup_20.png");
    addOrderRow(width, 0.7075f);
    m_food = addValueRow(width, 0.5995f, "own", "tag_food.png");
    m_protectedFood = addValueRow(width, 0.4915f, "protection_capacity", "tag_food.png");
    m_ore = addValueRow(width, 0.3915f, "own", "tag_ore.png");
    m_protectedOre = addValueRow(width, 0.2915f, "protection_capacity", "tag_ore.png");
    // The update writes to all four labels without a null test, so it must follow the rows that
    // create them.
    updateByData();
}

void MyCityStorageHousePopupLayer::updateByData() {
    MyCityPopupLayer::updateByData();
    showStocks();
    m_protectedFood->setString(std::to_string(ownPlayer()->getFoodProtection()));
    m_protectedOre->setString(std::to_string(ownPlayer()->getOreProtection()));
}

void MyCityStorageHousePopupLayer::updateByDataPeriod() {
    MyCityPopupLayer::updateByDataPeriod();
    // The protected amounts are left out here and change only with `updateByData`.
    showStocks();
}

void MyCityStorageHousePopupLayer::showStocks() {
    m_food->setString(std::to_string(ownPlayer()->getFood()));
    m_ore->setString(std::to_string(ownPlayer()->getOre()));
}
