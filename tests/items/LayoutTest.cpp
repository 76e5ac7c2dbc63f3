/// Where the item screens put their pieces, measured on the screens as a player opens them.
#include "data/items/GearData.h"
#include "data/progress/Quest.h"
#include "engine/widgets/TableView.h"
#include "items/BuffPopupLayer.h"
#include "items/ProgressGame.h"
#include "items/gear/GearSprite.h"
#include "items/profile/SelectPortraitPopupLayer.h"
#include "items/progress/DailyRewardPopupLayer.h"
#include "items/progress/MainQuestSprite.h"
#include "shell/Requests.h"
#include "shell/ValdruneMainLayer.h"
#include "shell/widgets/FramedIcon.h"
#include "shell/widgets/RewardSprite.h"
#include "support/FunctionBar.h"
#include "support/Measure.h"
#include "yk/ui/YkLabelTTF.h"
#include "yk/ui/YkScrollView.h"

#include <algorithm>
#include <iterator>

namespace {

/// The nodes' distinct parents that stand level with the first, from left to right.
std::vector<Node*> rowOfParents(const std::vector<Node*>& nodes) {
    // The first node's parent sets the level, and parents at another height are skipped. No nodes
    // give an empty result, so callers check the size before they take an element.
    std::vector<Node*> parents;
    for (const Node* node : nodes) {
        // The heights are compared exactly, which suits parents laid out at the very same y; a
        // difference of a fraction already counts as another row.
        const bool isLevel =
            parents.empty() || node->getParent()->getWorldBoundingBox().y == parents[0]->getWorldBoundingBox().y;
        if (isLevel && std::ranges::find(parents, node->getParent()) == parents.end())
            parents.push_back(node->getParent());
    }
    // Nodes come in the order they were found, which need not be their order on the screen, so
    // they are sorted by their left edges.
    std::ranges::sort(parents, {}, [](const Node* node) { return node->getWorldBoundingBox().x; });
    return parents;
}

/// How far the second node begins after the first ends, in fractions of the reference's width.
float gapBetween(const Node* first, const Node* second, const Node* reference) {
    // Zero means that they touch, and a negative result that they overlap. If the first ends at
    // 110, the second begins at 115 and the reference is 500 wide, the gap is 0.01. Dividing by
    // the width keeps the result the same at any window size.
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
    // Icons and amounts are told apart by class and gathered in the order of the children, so that
    // equal positions in both lists belong to the same reward.
    for (Node* piece : line->getChildren()) {
        if (dynamic_cast<RewardSprite*>(piece)) icons.push_back(piece);
        if (dynamic_cast<YkLabelTTF*>(piece)) amounts.push_back(piece);
    }
    // At least two rewards are needed, as the gap is measured from the first amount to the second
    // icon.
    ASSERT_GE(icons.size(), 2U);
    ASSERT_EQ(amounts.size(), icons.size());
    measure::expect({
        {"the first amount ends where the second icon begins", gapBetween(amounts[0], icons[1], line), 0},
    });
}

/// The node that shows the image and belongs to the parent.
const Node* childShowing(const Game& game, const char* image, const Node* parent) {
    // The same image may stand in several places at once, so the parent decides which one is
    // meant. The result is null when the parent has no such child, and callers must check it
    // before measuring.
    const auto nodes = game.findAll(image);
    const auto found = std::ranges::find_if(nodes, [parent](const Node* node) { return node->getParent() == parent; });
    return found == nodes.end() ? nullptr : *found;
}

TEST(Layout, TheGearListAndItsCards) {
    // The narrowest window, where the tabs have the least room beside the panel.
    Game game = Game::inCity({.window = {960, 640}, .developed = true});
    openFunction(game, "gear");

    // The topmost popup is the list that was just opened.
    const Node* list = game.popups().back();
    const Node* panel = childShowing(game, "bg_popup_1.png", list);
    // The cast is unchecked, so the tag has to belong to a GearSprite. If no card is found, at(0)
    // throws and the test fails there.
    auto* card = static_cast<GearSprite*>(game.findAll(2301000).at(0));
    const Node* paper = childShowing(game, "bg_table_item_0.png", card);
    // The image is found by the name in the card's own record, and the icon around it is measured,
    // since the bare picture may be smaller than its icon.
    const Node* picture =
        measure::enclosing<GearIcon>(game.findAll(card->getGearData()->getGear()->getImageFileName()).at(0));
    const Node* rune = measure::enclosing<FramedIcon>(game.findAll("rune_4.png").at(0));
    ASSERT_TRUE(panel && paper && picture && rune);
    // Positions and sizes are fractions of the node they are measured within: 0.5 is the middle
    // and 1 the full height.
    measure::expect({
        {"the panel stands in the middle", measure::within(panel, list).x, 0.5f},
        {"the card's paper fills its height", measure::within(paper, card).height, 1},
        {"the rune follows right after the picture", gapBetween(picture, rune, card), 0},
    });
    // Piece 10 is not a ring, so its picture disappears only if the tab really took the tap.
    game.tap("ring");
    EXPECT_FALSE(game.shows("gear_10.png")) << "the tabs beside the panel can still be tapped";
}

TEST(Layout, ALockedGearSlotIsCoveredByItsLock) {
    // The server is prepared before the game starts. With the building at level 2 the ring's slot
    // is still locked, so there is a lock to measure.
    Game game = Game::inCity({.prepare = [](StandIn& server) { server.setBuilding(0, 2); }});
    game.tap("frame_face.png");
    const Node* ring = measure::enclosing<FramedIcon>(game.findAll("face_ring.png").at(0));
    const Node* lock = childShowing(game, "tag_locked.png", ring->getParent());
    ASSERT_TRUE(ring && lock);
    // The lock is measured within the ring's icon, although both are children of the same slot; a
    // width of 1 means just as wide as the icon.
    measure::expect({{"the lock covers the slot's icon", measure::within(lock, ring).width, 1}});
}

TEST(Layout, ANewPieceStandsInFrontOfTheWholeShine) {
    Game game = Game::developed();
    openFunction(game, "forge");
    game.tap("gear_craft_10.png");
    game.tap("forge");

    const Node* shine = game.findAll("shine_orange.png").at(0);
    // Only the popup's direct children are looked at, as that is where the lines over the shine
    // stand.
    const auto& pieces = game.popups().back()->getChildren();
    // Children that are not labels give null in the cast and are not counted.
    const auto outlined = std::ranges::count_if(pieces, [](const Node* piece) {
        const auto* label = dynamic_cast<const YkLabelTTF*>(piece);
        return label && label->hasBorder();
    });
    // An opacity of 255 gives 1. The number of outlined labels is made a float, because the same
    // list holds measures and counts.
    measure::expect({
        {"the shine is drawn at its full strength", static_cast<float>(shine->getOpacity()) / 255, 1},
        {"the name and the lines over the shine are plain text, without an outline", static_cast<float>(outlined), 0},
    });
}

TEST(Layout, TheGemMerchantsCardsStandSideBySide) {
    Game game = Game::developed();
    game.tap("tag_gem_merchant.png");

    // The background image stands inside each card, so its parent is the card itself. Cards in
    // other rows are left out, since only neighbours in one row can touch.
    const std::vector<Node*> cards = rowOfParents(game.findAll("bg_tex_0.png"));
    ASSERT_GE(cards.size(), 2U);
    const Node* screen = cards[0]->getParent();
    measure::expect({
        {"a card ends where the next in its row begins", gapBetween(cards[0], cards[1], screen), 0},
    });
}

TEST(Layout, ADailyRewardIsAsHighAsItsRow) {
    Game game = Game::inCity({.tips = true, .prepare = [](StandIn& server) { server.setBuilding(0, 2); }});
    enterPastTheGuide(game);
    // A fatal failure inside a helper ends only the helper, so the test has to stop here itself
    // instead of measuring a screen that was never reached.
    ASSERT_FALSE(HasFailure());

    const Node* today = game.findAll("bg_table_item_4.png").at(0);
    // Climbs from the picture to the table's cell around it, which is the row to compare with.
    const Node* row = measure::enclosing<TableViewCell>(today);
    ASSERT_NE(row, nullptr);
    measure::expect({
        {"a day fills its row's height", measure::within(today, row).height, 1},
    });
}

/// How many of the nodes stand on a popup of that class.
template <class Popup>
float countOn(const std::vector<Node*>& nodes) {
    // A node counts if it has a popup of this class somewhere around it. The screen underneath may
    // use the same images, and those must not spoil the count.
    return static_cast<float>(
        std::ranges::count_if(nodes, [](const Node* node) { return measure::enclosing<Popup>(node) != nullptr; }));
}

TEST(Layout, TheBoostsAndTheirRows) {
    Game game = Game::inCity();
    game.tap("button_up.png");

    measure::expect({
        {"a boost's picture has no frame", countOn<BuffPopupLayer>(game.findAll(FramedIcon::kPlainFrame)), 0},
    });
}

TEST(Layout, ThePortraitChooser) {
    Game game = Game::inCity();
    // More pictures than the grid shows at once.
    showPopup(SelectPortraitPopupLayer::create({.portraitMax = 15,
                                                .imageNameFormat = "rune_%d.png",
                                                .frameImageName = FramedIcon::kPlainFrame,
                                                .purpose = PortraitPurpose::Player}));
    game.settle();

    // The upper and lower edges are put in one list, so a single count of zero covers both.
    std::vector<Node*> edges = game.findAll("border_table_upper.png");
    std::ranges::copy(game.findAll("border_table_lower.png"), std::back_inserter(edges));
    measure::expect({
        {"the grid has no edge images, even where pictures lie beyond", countOn<SelectPortraitPopupLayer>(edges), 0},
    });
}

TEST(Layout, TheMainQuestsArrowFollowsItsText) {
    Game game = Game::inCity();
    const Node* banner = game.find<MainQuestSprite>();
    // The text is looked up through the quest's own description, so the test holds whichever quest
    // is the current one.
    const Node* text = game.findAll(me().getMainQuestData()->getQuest()->getDescription()).at(0);
    const Node* arrow = game.findAll("tag_arrow_gold_right.png").at(0)->getParent(); // where it rests
    measure::expect({
        {"the arrow begins where the text ends", gapBetween(text, arrow, banner), 0},
    });
}

TEST(Layout, ARandomEventsDetailsBeginAtItsTopLine) {
    Game game = Game::developed();
    game.tap("tag_event.png");
    tapInRow(game, "bg_event_growth.png", "go_to");

    const Node* picture = game.findAll("bg_event_group_type_0.png").at(0);
    // The picture stands in a frame, and the frame's parent is the content that scrolls. The
    // scroll view around that gives the height used as the unit.
    const Node* content = measure::enclosing<FramedIcon>(picture)->getParent();
    const Node* view = measure::enclosing<YkScrollView>(content);
    ASSERT_NE(view, nullptr);
    // Upper edges are compared, and y grows upwards, so the content's top is the larger number
    // when the picture lies below it.
    const float pictureTop = picture->getWorldBoundingBox().top();
    const float contentTop = content->getWorldBoundingBox().top();
    // In a view 400 high, a picture whose top lies 58 below the content's top gives 1 - 58 / 400 =
    // 0.855.
    measure::expect({
        {"the first picture's top lies 0.855 of the content's height up",
         1 - (contentTop - pictureTop) / view->getWorldBoundingBox().height, 0.855f},
    });
}

} // namespace
