/// Where the forms for a place and for a bookmark's name put their boxes, measured on the screens that a player opens.

#include "support/Measure.h"
#include "worldmap/MapGame.h"
#include "yk/ui/YkEditBox.h"
#include "yk/ui/YkPopupLayer.h"

#include <gtest/gtest.h>

namespace {

/// How far the box begins after its caption ends, in fractions of the screen's width.
float gapAfter(const Game& game, const Target& caption) {
    const std::vector<Node*> captions = game.findAll(caption);
    const auto* box = game.find<YkEditBox>();
    if (captions.empty() || !box) return 1;
    const Node* popup = game.popups().back();
    const Node* label = captions.front();
    return measure::fromLeft(box, popup) - measure::fromLeft(label, popup) - measure::within(label, popup).width;
}

TEST(CoordFormLayout, ABoxFillsItsLineFromItsCaptionOn) {
    MapGame game;
    game.tap("tag_search_coord.png");
    const float searchGap = gapAfter(game, "X:");
    game.closeAllPopups();

    tapCell(game, kFarm);
    game.tap("save");
    measure::expect({
        {"the place's box begins where its caption ends", searchGap, 0},
        {"the bookmark's name box begins where its caption ends", gapAfter(game, "alias"), 0},
    });
}

} // namespace
