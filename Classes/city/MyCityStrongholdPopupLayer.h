#pragma once

#include "city/MyCityPopupLayer.h"

class YkTableView;

/// The stronghold: a row each for the troops and the four stocks, which leads to its breakdown.
class MyCityStrongholdPopupLayer final : public MyCityPopupLayer {
public:
    static constexpr int kTag = 4200000;

    static MyCityStrongholdPopupLayer* create() { return makeTemporary<MyCityStrongholdPopupLayer>(); }

    MyCityStrongholdPopupLayer();

    void initAsSubLayer() override;
    void updateByData() override;
    void updateByDataPeriod() override;
    std::string getHelpFileName() const override { return "stronghold.hlp"; }

private:
    YkTableView* m_table = nullptr;
};
