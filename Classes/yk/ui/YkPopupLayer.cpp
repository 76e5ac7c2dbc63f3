#include "yk/ui/YkPopupLayer.h"

#include "yk/Yk.h"
#include "yk/ui/YkMainLayer.h"

namespace {

constexpr Color kBackdropColor{0, 0, 0, 192};

} // namespace

YkPopupLayer* YkPopupLayer::create() {
    auto* popup = makeTemporary<YkPopupLayer>();
    popup->initAsSubLayer();
    return popup;
}

void YkPopupLayer::initAsSubLayer() {
    YkMainLayer* mainLayer = YkMainLayer::requireCurrent();
    if (mainLayer) {
        const int zOrder = getStaysOnTop() ? mainLayer->nextOnTopZOrder(m_stacking) : Yk::s_zOrder += kZOrderStep;
        removeBackdrop();
        if (m_showsBackdrop) {
            // The main layer may be narrower or lower than the window, between borders that the backdrop darkens too.
            m_backdrop = ColorLayer::create(kBackdropColor);
            m_backdrop->setPosition(-mainLayer->getPosition());
            mainLayer->addChild(m_backdrop, zOrder);
        }
        setContentSize(mainLayer->getContentSize());
        listenForTouches(-zOrder);
        mainLayer->addChild(this, zOrder);
    }
    YkLayer::initAsSubLayer();
}

void YkPopupLayer::show() {
    if (!YkMainLayer::requireCurrent()) return;
    initAsSubLayer();
    enterAnimation(false);
}

void YkPopupLayer::onExit() {
    YkLayer::onExit();
    const bool leavesWithScene = !getParent() || !getParent()->isRunning();
    if (leavesWithScene) {
        m_next.reset(); // it will never be shown, and may point back here
        return;
    }
    removeBackdrop();
    if (const YkMainLayer* mainLayer = YkMainLayer::currentMainLayer()) mainLayer->recountPopups();
    if (m_next && m_next->m_previous == this) m_next->m_previous.reset();
    nextPopupLayerEnter(true);
}

void YkPopupLayer::removeBackdrop() {
    if (const Ref<ColorLayer> backdrop = std::move(m_backdrop)) backdrop->removeFromParent();
}

void YkPopupLayer::showNextPopupLayer(YkPopupLayer* next, PopupMode mode) {
    if (mode == PopupMode::OnTop) {
        if (next) next->show();
        return;
    }
    m_next = next;
    if (next && mode == PopupMode::StepAside) next->setPrevPopupLayer(this);
    exitAnimation(mode);
}

void YkPopupLayer::nextPopupLayerEnter(bool isReentry) {
    if (isReentry) {
        if (m_previous && m_previous->isRunning()) m_previous->enterAnimation(true);
    } else if (const Ref<YkPopupLayer> next = std::move(m_next)) {
        next->show();
    }
}
