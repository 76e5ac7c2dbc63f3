#pragma once

#include "shell/ValdruneMainLayer.h"

class Campaign;
class CampaignBackgroundLayer;

/// The campaign map: a landscape that scrolls sideways, with a marker for each campaign that is open.
class CampaignMainLayer final : public ValdruneMainLayer {
public:
    /// With a campaign, its levels open as well.
    static CampaignMainLayer* create(Campaign* campaign) { return makeTemporary<CampaignMainLayer>(campaign); }
    explicit CampaignMainLayer(Campaign* campaign);

    void onEnterFinished() override;
    void popupLayerEnterEnd() override;
    void popupLayerExitBegin() override;

private:
    void addCloseButton();

    Ref<Campaign> m_campaign;
    CampaignBackgroundLayer* m_background = nullptr;
};
