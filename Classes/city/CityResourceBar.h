#pragma once

#include "yk/ui/YkNode.h"

#include <vector>

class YkLabelTTF;

/// The counters in the top right corner of the city: gold and the four stocks, and beneath them the energy. It covers
/// the HUD, and its widths are fractions of it.
class CityResourceBar final : public YkNode {
public:
    CityResourceBar(float width, float energyWidth) : m_width(width), m_energyWidth(energyWidth) {}

    bool init() override;
    void updateByData() override;
    void updateByDataPeriod() override;

private:
    struct Stock {
        int status;
        int capacityStatus;
        YkLabelTTF* label = nullptr;
    };

    void addStockRow();
    void addEnergyRow();
    void addGoldShine(Point centre);
    /// An icon and a label after it, in that much room.
    YkLabelTTF* addCounter(int status, const Rect& room);
    void goldPlusTouchCallback();

    float m_width;
    float m_energyWidth;
    std::vector<Stock> m_stocks;
    YkLabelTTF* m_gold = nullptr;
    YkLabelTTF* m_energy = nullptr;
    Node* m_goldShine = nullptr;
};
