#pragma once

#include "shell/Ui.h"
#include "yk/ui/YkMainLayer.h"

/// The running scene's one node of a class, found by the class's `kTag`. On first use it is made to cover the scene.
/// Null while there is no main layer.
template <class Overlay>
Overlay* sceneOverlay(int zOrder) {
    const YkMainLayer* mainLayer = YkMainLayer::requireCurrent();
    Node* scene = mainLayer ? mainLayer->getParent() : nullptr;
    if (!scene) return nullptr;
    if (auto* existing = dynamic_cast<Overlay*>(scene->getChildByTag(Overlay::kTag))) return existing;

    auto* overlay = makeTemporary<Overlay>();
    Utils::setFrame(ui::kFull, overlay, scene);
    scene->addChild(overlay, zOrder, Overlay::kTag);
    return overlay;
}
