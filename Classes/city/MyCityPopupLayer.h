#pragma once

#include "city/CityUi.h"
#include "city/OrderRow.h"
#include "data/city/BuildingId.h"
#include "shell/ValdrunePopupLayer.h"

/// The base of the buildings' popups. It writes the title, and runs the row that offers the next level or follows its
/// construction.
///
/// A subclass's `initAsSubLayer` calls the base's, `addPanel`, `addOrderRow`, its own steps, and then `updateByData`.
class MyCityPopupLayer : public ValdrunePopupLayer {
public:
    static constexpr int kTagCancelConstruction = 400100;

    bool onReceiveNetResponse(YkProtocol* reply) override;
    void updateByData() override;
    void updateByDataPeriod() override;

protected:
    MyCityPopupLayer(BuildingId building, int tag);

    BuildingId getBuildingId() const { return m_buildingId; }

    /// The picture, which the constructor must have declared, with the title and the close and help buttons. Returns
    /// its width.
    float addPanel(const std::string& image, float height = city::kPanelHeight);
    /// The building's own row.
    void addOrderRow(float panelWidth, float y, float height = 0.1f);
    /// A further row, for the research or the traps under way.
    OrderRow* addOrderRow(float panelWidth, float y, float height, OrderRow::Options options);
    /// A key's text, an icon, and the label for a value, which is returned.
    YkLabelTTF* addValueRow(float panelWidth, float y, const char* key, const std::string& icon);

private:
    PendingOrder* findConstruction() const;
    void showLevelUpButton();
    void buildingLevelUpTouchCallback();

    BuildingId m_buildingId;
    Node* m_levelUpButton = nullptr;
};
