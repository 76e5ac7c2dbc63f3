#pragma once

#include "engine/render/Texture.h"
#include "yk/ui/YkLayer.h"

#include <vector>

class YkMainLayer;

/// Shown between two scenes: loads the queued files one a frame, then fades into the main layer that needs them. An
/// image counts as loaded once the renderer holds it, so that the new scene's first frame finds its pictures ready.
class YkLoadingLayer : public YkLayer {
public:
    using YkLayer::init;
    void init(YkMainLayer* mainLayer);

    void onEnterFinished() override;
    void draw(DrawList& list, const Transform& toWorld) override;

protected:
    /// Builds the layer's look.
    virtual void initCustom(int /*total*/) {}
    virtual void onLoading(int /*loaded*/, int /*total*/) {}

private:
    void loadWaitResource();
    void onLoadingComplete();

    Ref<YkMainLayer> m_mainLayer;
    std::vector<Ref<Texture>> m_unpreparedPictures;
    int m_loaded = 0;
    int m_total = 0;
};
