// Where the rows of the wonder's lists put their parts, measured on the screens that a player opens.

#include "engine/widgets/Scale9Sprite.h"
#include "shell/widgets/CardRow.h"
#include "support/Measure.h"
#include "worldmap/MapGame.h"
#include "yk/ui/YkLabelTTF.h"

#include <gtest/gtest.h>

namespace {

/// The first node of that name in view, and the row that it stands in.
std::pair<Node*, CardRow*> firstInRow(const Game& game, const Target& target) {
    const std::vector<Node*> found = game.findAll(target);
    // A missing node gives two null pointers instead of failing here, so callers must check both
    // before measuring.
    if (found.empty()) return {nullptr, nullptr};
    return {found.front(), measure::enclosing<CardRow>(found.front())};
}

TEST(WonderLayout, AnArmyOnItsWayShowsASmallerPictureAndAPlainName) {
    MapGame game([](StandIn& server) { server.run("king"); });
    tapCell(game, kWonder);
    game.tap("enemy_army");
    const auto [picture, row] = firstInRow(game, "bg_army_status_attack_wonder.png");
    ASSERT_TRUE(picture && row);
    // Heights are measured as fractions of the row, so they hold at any screen size: in a row 100
    // high the picture takes 76.
    measure::expect({
        {"the picture is 0.76 of the row high", measure::within(picture, row).height, 0.76f},
    });
    const YkLabelTTF* name = nullptr;
    for (const auto& child : row->getChildren()) {
        // Only the row's direct children are looked at, and the label is known by how its text
        // begins, as the destination follows. If none matches, name stays null and the assertion
        // below ends the test.
        const auto* label = dynamic_cast<const YkLabelTTF*>(child.get());
        if (label && label->getString().starts_with("Marching to")) name = label;
    }
    ASSERT_TRUE(name);
    EXPECT_FALSE(name->hasShadow()) << "the name is white, without a shadow";
}

TEST(WonderLayout, ATitleLiesOnPaperThatStretchesBetweenItsEnds) {
    MapGame game([](StandIn& server) { server.run("king"); });
    tapCell(game, kWonder);
    game.tap("player_title");
    const auto [node, row] = firstInRow(game, "bg_table_item_0.png");
    // The cast gives null for any other kind of node, so the assertion also proves that the paper
    // is a stretching sprite.
    const auto* paper = dynamic_cast<const Scale9Sprite*>(node);
    ASSERT_TRUE(paper && row);
    measure::expect({
        {"the paper is 0.95 of the row high", measure::within(paper, row).height, 0.95f},
    });
    // The stretching middle runs from 48 to 48 + 86 = 134 across, which leaves the first 48 units
    // as an end that keeps its shape.
    EXPECT_EQ(paper->getCapInsets(), Rect(48, 0, 86, 89)) << "the paper's middle";
}

} // namespace
