#pragma once

#include "shell/ValdrunePopupLayer.h"

class FeatureUnlockLevel;

/// The banner that announces what a building's new level has opened. After two seconds, a tap closes it.
class FeatureUnlockPopupLayer final : public ValdrunePopupLayer {
public:
    static FeatureUnlockPopupLayer* create(FeatureUnlockLevel* level);
    explicit FeatureUnlockPopupLayer(FeatureUnlockLevel* level);

    void initAsSubLayer() override;

private:
    void addFeatures();
    void screenTouchCallback();

    Ref<FeatureUnlockLevel> m_level;
    int64_t m_closeGuardTime;
};
