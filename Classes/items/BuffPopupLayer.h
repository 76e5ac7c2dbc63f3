#pragma once

#include "shell/ValdrunePopupLayer.h"

class BuffTableView;

/// Every kind of boost, with the bonus and the time left of those that run. A row leads to the shop that sells it.
class BuffPopupLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kTag = 3400000;

    static BuffPopupLayer* create() { return makeTemporary<BuffPopupLayer>(); }
    BuffPopupLayer() { setTag(kTag); }

    void initAsSubLayer() override;
    bool onMessageLayerResult(int button, int tag, const YkUserObject& userObject) override;
    void updateByDataPeriod() override;
    std::string getHelpFileName() const override { return "buff.hlp"; }

private:
    BuffTableView* m_table = nullptr;
};
