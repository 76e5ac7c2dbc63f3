#pragma once

#include "support/Game.h"

/// Taps a button of the function bar, such as "mail", scrolling to it first.
inline void openFunction(Game& game, const std::string& name) {
    const std::string icon = "tag_" + name + ".png";
    game.scrollTo(icon);
    // The bar's end runs on under the corner button.
    if (game.locate(icon).x > game.at(0.85f, 0).x) game.drag(game.at(0.6f, 0.08f), game.at(0.4f, 0.08f));
    game.tap(icon);
}
