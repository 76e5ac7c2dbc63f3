#include "yk/ui/YkLoadingLayer.h"

#include "engine/core/Log.h"
#include "yk/ui/YkMainLayer.h"
#include "yk/ui/YkResource.h"

void YkLoadingLayer::init(YkMainLayer* mainLayer) {
    m_mainLayer = mainLayer;
    m_total = YkResource::queuedCount();
    initCustom(m_total);
}

void YkLoadingLayer::onEnterFinished() {
    YkLayer::onEnterFinished();
    schedule(&YkLoadingLayer::loadWaitResource);
}

void YkLoadingLayer::loadWaitResource() {
    // The queue may be empty from the start: a popup opened during the fade loads all of it.
    if (const Ref<YkResource> resource = YkResource::takeQueued()) {
        resource->load();
        logLine("Load %s", resource->getFileName().c_str());
        onLoading(++m_loaded, m_total);
    }
    if (YkResource::queuedCount() > 0) return;
    unschedule(&YkLoadingLayer::loadWaitResource);
    onLoadingComplete();
}

void YkLoadingLayer::onLoadingComplete() {
    const Ref<YkMainLayer> mainLayer = std::move(m_mainLayer);
    mainLayer->initAndFadeIn();
}
