#pragma once

#include "city/MyCityPopupLayer.h"

/// The popup of the farm, the mine and the marketplace: the stock, what it yields, and who works there.
class MyCityResourcePopupLayer final : public MyCityPopupLayer {
public:
    static constexpr int kTag = 3200000;

    /// What tells the three buildings apart.
    struct Trade;

    static MyCityResourcePopupLayer* create(BuildingId id) { return makeTemporary<MyCityResourcePopupLayer>(id); }

    explicit MyCityResourcePopupLayer(BuildingId id);

    void initAsSubLayer() override;
    void updateByData() override;
    void updateByDataPeriod() override;
    std::string getHelpFileName() const override;

private:
    void onEnterEnd() override;

    void addValueRows(float width);
    void showStock();
    bool isStarvingFarm() const;

    const Trade& m_trade;
    YkLabelTTF* m_stock = nullptr;
    YkLabelTTF* m_capacity = nullptr;
    YkLabelTTF* m_production = nullptr;
    YkLabelTTF* m_upkeep = nullptr; ///< on the farm only
    Node* m_starving = nullptr;
};
