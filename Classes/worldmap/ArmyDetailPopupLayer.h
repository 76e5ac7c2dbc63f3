#pragma once

#include "data/social/ReconResult.h"
#include "shell/ValdrunePopupLayer.h"

/// The troops of an army: its leader's, then those that allies have added.
class ArmyDetailPopupLayer final : public ValdrunePopupLayer {
public:
    using Units = std::vector<Ref<TroopMarchUnit>>;

    static ArmyDetailPopupLayer* create(const Units& own, const Units& reinforcements) {
        return makeTemporary<ArmyDetailPopupLayer>(own, reinforcements);
    }
    ArmyDetailPopupLayer(Units own, Units reinforcements);

    void initAsSubLayer() override;

private:
    Units m_own;
    Units m_reinforcements;
};
