#pragma once

#include "shell/Ui.h"
#include "shell/ValdruneMainLayer.h"
#include "support/Game.h"
#include "yk/Yk.h"

/// Takes a signed-in game to a scene with nothing in it, where a widget can be tried on its own.
inline ui::Host enterBareScene(Game& game) {
    auto* scene = makeTemporary<ValdruneMainLayer>();
    Yk::sharedYk()->replaceMainLayer(scene);
    game.stepUntil([scene] { return YkMainLayer::currentMainLayer() == scene; });
    game.settle();
    return {scene, -1};
}
