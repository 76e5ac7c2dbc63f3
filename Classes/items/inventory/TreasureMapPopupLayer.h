#pragma once

#include "shell/ValdrunePopupLayer.h"

/// Where and when a treasure map's gold mine appears, and a way to go there.
class TreasureMapPopupLayer final : public ValdrunePopupLayer {
public:
    static TreasureMapPopupLayer* create(int row, int column, int64_t appearTime);
    TreasureMapPopupLayer(int row, int column, int64_t appearTime);

    void initAsSubLayer() override;
    void updateByData() override;
    void updateByDataPeriod() override;

private:
    void gotoTouchCallback();

    int m_row;
    int m_column;
    int64_t m_appearTime;
    YkLabelTTF* m_coordinates = nullptr;
};
