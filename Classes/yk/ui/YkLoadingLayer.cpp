#include "yk/ui/YkLoadingLayer.h"

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "yk/ui/YkMainLayer.h"
#include "yk/ui/YkResource.h"

#include <limits>

namespace {

/// Shows the loading layer over the scene that it fades into, until that scene has finished entering and drawn the
/// content that its entry builds: until then the scene may be empty, and its first picture slow to make.
class LoadingCover final : public Node {
public:
    explicit LoadingCover(YkLoadingLayer* shown) : m_shown(shown) {}

    void draw(DrawList& list, const Transform& toWorld) override {
        list.addRect(toWorld, Rect({}, Director::shared().getWindowSize()), colors::kBlack);
        m_shown->visit(list, toWorld);
    }

    void onEnterFinished() override {
        Node::onEnterFinished();
        scheduleOnce(&LoadingCover::uncover);
    }

private:
    void uncover() { removeFromParent(); }

    Ref<YkLoadingLayer> m_shown;
};

} // namespace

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
        if (Texture* picture = resource->getTexture()) m_unpreparedPictures.emplace_back(picture);
        logLine("Load %s", resource->getFileName().c_str());
        onLoading(++m_loaded, m_total);
    }
    if (YkResource::queuedCount() > 0) return;
    unschedule(&YkLoadingLayer::loadWaitResource);
    onLoadingComplete();
}

void YkLoadingLayer::draw(DrawList& list, const Transform& toWorld) {
    YkLayer::draw(list, toWorld);
    // Without a window nothing makes the copies, and the layer forgets the pictures when it goes.
    std::erase_if(m_unpreparedPictures, [](const Ref<Texture>& picture) { return picture->getDeviceCopy(); });
    for (Texture* picture : m_unpreparedPictures) list.prepare(picture);
}

void YkLoadingLayer::onLoadingComplete() {
    const Ref<YkMainLayer> mainLayer = std::move(m_mainLayer);
    mainLayer->initAndFadeIn();
    if (Node* scene = mainLayer->getParent())
        scene->addChild(makeTemporary<LoadingCover>(this), std::numeric_limits<int>::max());
}
