/// Where the item screens put their pieces, measured on the screens as a player opens them.
#include "engine/widgets/TableView.h"
#include "items/ProgressGame.h"
#include "items/progress/DailyRewardPopupLayer.h"
#include "shell/ValdruneMainLayer.h"
#include "shell/widgets/RewardSprite.h"
#include "support/FunctionBar.h"
#include "support/Measure.h"
#include "yk/ui/YkLabelTTF.h"

#include <algorithm>

namespace {

/// The nodes' distinct parents that stand level with the first, from left to right.
std::vector<Node*> rowOfParents(const std::vector<Node*>& nodes) {
    std::vector<Node*> parents;
    for (const Node* node : nodes) {
        const bool isLevel =
            parents.empty() || node->getParent()->getWorldBoundingBox().y == parents[0]->getWorldBoundingBox().y;
        if (isLevel && std::ranges::find(parents, node->getParent()) == parents.end())
            parents.push_back(node->getParent());
    }
    std::ranges::sort(parents, {}, [](const Node* node) { return node->getWorldBoundingBox().x; });
    return parents;
}

/// How far the second node begins after the first ends, in fractions of the reference's width.
float gapBetween(const Node* first, const Node* second, const Node* reference) {
    return (second->getWorldBoundingBox().x - first->getWorldBoundingBox().right())
           / reference->getWorldBoundingBox().width;
}

TEST(Layout, AQuestsRewardsFollowEachOtherWithoutGaps) {
    Game game = Game::inCity();
    openFunction(game, "quest");
    game.tap("ok"); // the reminder for beginners

    const Node* line = game.findAll(6301024).at(0);
    std::vector<Node*> icons;
    std::vector<Node*> amounts;
    for (Node* piece : line->getChildren()) {
        if (dynamic_cast<RewardSprite*>(piece)) icons.push_back(piece);
        if (dynamic_cast<YkLabelTTF*>(piece)) amounts.push_back(piece);
    }
    ASSERT_GE(icons.size(), 2U);
    ASSERT_EQ(amounts.size(), icons.size());
    measure::expect({
        {"the first amount ends where the second icon begins", gapBetween(amounts[0], icons[1], line), 0},
    });
}

TEST(Layout, AGearCardIsFilledByItsPaper) {
    Game game = Game::developed();
    openFunction(game, "gear");

    const Node* card = game.findAll(2301000).at(0);
    const auto papers = game.findAll("bg_table_item_0.png");
    const auto paper = std::ranges::find_if(papers, [card](const Node* node) { return node->getParent() == card; });
    ASSERT_NE(paper, papers.end());
    measure::expect({
        {"the card's paper fills its height", measure::within(*paper, card).height, 1},
    });
}

TEST(Layout, ANewPieceStandsInFrontOfTheWholeShine) {
    Game game = Game::developed();
    openFunction(game, "forge");
    game.tap("gear_craft_10.png");
    game.tap("forge");

    const Node* shine = game.findAll("shine_orange.png").at(0);
    measure::expect({
        {"the shine is drawn at its full strength", static_cast<float>(shine->getOpacity()) / 255, 1},
    });
}

TEST(Layout, TheGemMerchantsCardsStandSideBySide) {
    Game game = Game::developed();
    game.tap("tag_gem_merchant.png");

    const std::vector<Node*> cards = rowOfParents(game.findAll("bg_tex_0.png"));
    ASSERT_GE(cards.size(), 2U);
    const Node* screen = cards[0]->getParent();
    measure::expect({
        {"a card ends where the next in its row begins", gapBetween(cards[0], cards[1], screen), 0},
    });
}

TEST(Layout, ADailyRewardIsAsHighAsItsRow) {
    Game game = Game::inCity({.tips = true, .prepare = [](StandIn& server) { server.setBuilding(0, 2); }});
    ValdruneMainLayer::returnToStartupLayer(); // the very first greeting is the guide's
    game.waitFor("i_known");
    game.tap("i_known");
    game.enterCity();
    ASSERT_EQ(topPopupTag(game), DailyRewardPopupLayer::kTag);

    const Node* today = game.findAll("bg_table_item_4.png").at(0);
    const Node* row = measure::enclosing<TableViewCell>(today);
    ASSERT_NE(row, nullptr);
    measure::expect({
        {"a day fills its row's height", measure::within(today, row).height, 1},
    });
}

} // namespace
