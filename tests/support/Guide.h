#pragma once
/// The guide, for the tests that let him speak.

#include "shell/help/FeatureTipLayer.h"
#include "support/Game.h"

/// Taps through his tips, at a place where the last tap works nothing.
inline void hearTheGuide(Game& game) {
    while (game.find<FeatureTipLayer>()) {
        game.advance(600ms);
        game.tapAt(game.at(0.5f, 0.01f));
    }
}
