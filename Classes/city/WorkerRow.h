#pragma once

#include "data/city/BuildingId.h"
#include "data/items/ShopGroupType.h"
#include "shell/Ui.h"

/// The foot of a building that has workers: how many they are, a "+" for more, and "buy" for what they make.
class WorkerRow final : public YkNode {
public:
    /// Its place in a popup with a panel of that width, centred at `y`.
    static Rect boundsIn(float panelWidth, float y);

    /// `popup` is the ancestor that steps aside for the workers' popup.
    WorkerRow(YkPopupLayer* popup, BuildingId building, ShopGroupType shopGroup)
        : m_popup(popup), m_building(building), m_shopGroup(shopGroup) {}

    bool init() override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    void updateByData() override;

private:
    void workerPlusTouchCallback();
    void buyTouchCallback();

    YkPopupLayer* m_popup;
    BuildingId m_building;
    ShopGroupType m_shopGroup;
    YkLabelTTF* m_count = nullptr;
    Node* m_plus = nullptr;
};
