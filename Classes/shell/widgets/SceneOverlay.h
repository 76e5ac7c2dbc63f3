#pragma once

#include "shell/Ui.h"
#include "yk/ui/YkMainLayer.h"
#include "yk/ui/YkPopupLayer.h"

/// Where an overlay of the running scene stands.
enum class OverlayPlace {
    /// Above everything, message boxes included: a toast, which says at once what has just happened.
    AboveAll,
    /// Above the popups and spinners, and below the message boxes and their backdrops, which must stay readable.
    BelowBoxes,
};

/// The running scene's one node of a class, found by the class's `kTag`. On first use it is made to cover the window,
/// at that z-order among the overlays of its place. Null while there is no main layer.
template <class Overlay>
Overlay* sceneOverlay(int zOrder, OverlayPlace place) {
    YkMainLayer* mainLayer = YkMainLayer::requireCurrent();
    Node* scene = mainLayer ? mainLayer->getParent() : nullptr;
    if (!scene) return nullptr;
    Node* parent = place == OverlayPlace::AboveAll ? scene : static_cast<Node*>(mainLayer);
    if (auto* existing = dynamic_cast<Overlay*>(parent->getChildByTag(Overlay::kTag))) return existing;

    auto* overlay = makeTemporary<Overlay>();
    Utils::setFrame(ui::kFull, overlay, scene);
    if (place == OverlayPlace::BelowBoxes) {
        overlay->setPosition(overlay->getPosition() - mainLayer->getPosition());
        zOrder += YkPopupLayer::kOverlayZOrder;
    }
    parent->addChild(overlay, zOrder, Overlay::kTag);
    return overlay;
}
