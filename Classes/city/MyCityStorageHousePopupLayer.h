#pragma once

#include "city/MyCityPopupLayer.h"

/// The storage house: how much food and ore the player has, and how much of each is safe from plunder.
class MyCityStorageHousePopupLayer final : public MyCityPopupLayer {
public:
    static constexpr int kTag = 3600000;

    static MyCityStorageHousePopupLayer* create() { return makeTemporary<MyCityStorageHousePopupLayer>(); }

    MyCityStorageHousePopupLayer();

    void initAsSubLayer() override;
    void updateByData() override;
    void updateByDataPeriod() override;
    std::string getHelpFileName() const override { return "storage_house.hlp"; }

private:
    void showStocks();

    YkLabelTTF* m_food = nullptr;
    YkLabelTTF* m_protectedFood = nullptr;
    YkLabelTTF* m_ore = nullptr;
    YkLabelTTF* m_protectedOre = nullptr;
};
