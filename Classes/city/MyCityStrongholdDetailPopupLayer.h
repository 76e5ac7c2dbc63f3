#pragma once

#include "shell/ValdrunePopupLayer.h"

/// The breakdown of one of the stronghold's figures into its sources and bonuses.
class MyCityStrongholdDetailPopupLayer final : public ValdrunePopupLayer {
public:
    /// For one of the four stocks, or `Status::TroopSize` for the troops.
    static MyCityStrongholdDetailPopupLayer* create(int status);

    explicit MyCityStrongholdDetailPopupLayer(int status);

    void initAsSubLayer() override;
    // The scroll view passes nothing on, so these do.
    void updateByData() override { m_container->updateByData(); }
    void updateByDataPeriod() override { m_container->updateByData(); }
    std::string getHelpFileName() const override;

private:
    int m_status;
    YkNode* m_container = nullptr;
};
