#pragma once

#include "yk/ui/YkLayer.h"

class YkMainLayer;

/// Shown between two scenes: loads the queued files one a frame, then fades into the main layer that needs them.
class YkLoadingLayer : public YkLayer {
public:
    using YkLayer::init;
    void init(YkMainLayer* mainLayer);

    void onEnterFinished() override;

protected:
    /// Builds the layer's look.
    virtual void initCustom(int /*total*/) {}
    virtual void onLoading(int /*loaded*/, int /*total*/) {}

private:
    void loadWaitResource();
    void onLoadingComplete();

    Ref<YkMainLayer> m_mainLayer;
    int m_loaded = 0;
    int m_total = 0;
};
