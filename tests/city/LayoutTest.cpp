// Where the city's popups put their parts, measured on the screens that the player opens.

#include "city/CityGame.h"
#include "city/PokerSprite.h"
#include "city/SpeedUpPopupLayer.h"
#include "city/WorkerRow.h"
#include "data/casino/Poker.h"
#include "data/orders/PendingOrder.h"
#include "data/player/Player.h"
#include "data/text/StringResCache.h"
#include "shell/ValdrunePopupLayer.h"
#include "shell/widgets/ButtonLabelTTF.h"
#include "shell/widgets/CardRow.h"
#include "shell/widgets/FramedIcon.h"
#include "shell/widgets/HeroFaceSprite.h"
#include "shell/widgets/ProgressBar.h"
#include "support/Measure.h"
#include "yk/ui/YkLabelTTF.h"
#include "yk/ui/YkPopupLayer.h"

using measure::enclosing;
using measure::Rule;
using measure::within;

namespace {

/// The label in view whose text begins so.
YkLabelTTF* labelStarting(const Game& game, const std::string& start) {
    for (const std::string& text : game.texts())
        if (text.starts_with(start))
            for (Node* node : game.findAll(text))
                if (auto* label = dynamic_cast<YkLabelTTF*>(node)) return label;
    ADD_FAILURE() << "no label begins with " << start;
    return nullptr;
}

/// The first descendant of that class, in the order of the children.
template <class T>
T* descendant(Node* node) {
    // Depth first: a child is tested before its own children, and its whole branch before the next
    // child. The node passed in is not tested itself.
    for (const Ref<Node>& child : node->getChildren()) {
        if (auto* found = dynamic_cast<T*>(child.get())) return found;
        if (T* found = descendant<T>(child.get())) return found;
    }
    // Null is an ordinary answer here, because the recursion uses it to go on to the next child.
    // No failure is recorded, unlike in the other two helpers.
    return nullptr;
}

/// The first descendant that shows that image.
Node* imageIn(const Game& game, Node* within, const char* image) {
    // The same image can appear in several rows, so from a node that shows it the loop climbs
    // through the parents until it meets the wanted container. A node that is itself the container
    // counts too.
    for (Node* node : game.findAll(image))
        for (Node* at = node; at; at = at->getParent())
            if (at == within) return node;
    ADD_FAILURE() << "no " << image;
    return nullptr;
}

} // namespace

TEST(CityLayout, TheStrongholdsRowsAndBreakdownKeepTheirOwnProportions) {
    Game game = Game::developed();
    tapBuilding(game, BuildingId::Stronghold);
    const Node* picture = enclosing<FramedIcon>(game.findAll("bg_item_3300.png").at(0));
    const CardRow* row = enclosing<CardRow>(picture);
    ASSERT_TRUE(row);
    const YkLabelTTF* headline = labelStarting(game, tr("total_income") + ":");
    const YkLabelTTF* stock = labelStarting(game, tr("own") + ":");
    // The index 1 passes over the first "detail" button. The tap further down uses the same index
    // and so opens the breakdown that belongs to the button measured here.
    const Node* detail = enclosing<ButtonLabelTTF>(game.findAll("detail").at(1));
    // Positions are centres given as shares of the row: the two lines at 0.725 and 0.275 lie
    // equally far, 0.225, above and below the middle.
    measure::expect({
        {"the picture is 0.9 of the row high", within(picture, row).height, 0.9f},
        {"at 0.025 from the left", measure::fromLeft(picture, row), 0.025f},
        {"the first line's font is 0.2 of the row", measure::font(headline, row), 0.2f},
        {"its plate is at y 0.725", within(imageIn(game, const_cast<CardRow*>(row), "bg_text_1.png"), row).y, 0.725f},
        {"the second line is at y 0.275", within(stock, row).y, 0.275f},
        {"\"detail\" is 0.5175 of the row high", within(detail, row).height, 0.5175f},
        {"and 0.025 from the right", measure::fromRight(detail, row), 0.025f},
    });

    game.tap(Target("detail").nth(1));
    const YkLabelTTF* income = labelStarting(game, tr("total_income") + ":");
    const YkLabelTTF* upkeep = labelStarting(game, tr("food_upkeep") + ":");
    const Node* container = income->getParent();
    // Two columns fill the container: centres at 0.25 and 0.75 with a width of 0.5 cover 0 to 0.5
    // and 0.5 to 1.
    measure::expect({
        {"an even label is centred at 0.25", within(income, container).x, 0.25f},
        {"an odd one at 0.75", within(upkeep, container).x, 0.75f},
        {"each is 0.5 wide", within(upkeep, container).width, 0.5f},
    });
}

TEST(CityLayout, AHelpRequestAndAPrisonerShowTheirFacesAsTheirOwnRowsSay) {
    Game game = Game::developed();
    game.tap("tag_ally_help.png");
    const Node* popup = game.popups().back();
    const Node* tab = enclosing<ButtonLabelTTF>(game.findAll("ally").at(0));
    const float panelWidth = 0.7f * ValdrunePopupLayer::getScreenRatioFactor();
    // The first "alliance_help" is the popup's title, so the second belongs to the first row's
    // button.
    const Node* help = enclosing<ButtonLabelTTF>(game.findAll("alliance_help").at(1));
    Node* card = enclosing<CardRow>(help);
    ASSERT_TRUE(card);
    const Node* face = descendant<HeroFaceSprite>(card);
    // The row carries its order as its user object. The cast is unchecked, so it holds as long as
    // the rows of this popup attach a PendingOrder; the order then supplies the texts to look for.
    const auto* order = static_cast<const PendingOrder*>(card->getUserObject());
    const auto label = [&](const std::string& text) {
        // Another row may show the same text, so a node counts only if its enclosing row is this
        // card.
        for (Node* node : game.findAll(text))
            if (enclosing<CardRow>(node) == card) return static_cast<const YkLabelTTF*>(node);
        ADD_FAILURE() << "no " << text;
        return static_cast<const YkLabelTTF*>(nullptr);
    };
    const YkLabelTTF* nickname = label(order->getPlayer()->getNickName());
    const YkLabelTTF* wanted = label(order->getHelpText());
    // The tab's expected centre starts from the popup's middle at 0.5, adds half the panel to
    // reach its right edge and then 0.35 of the tab's width. As it is the centre that lies so far
    // out, 0.15 of the tab still overlaps the panel.
    measure::expect({
        {"a tab stands 0.35 of its width out of the panel", within(tab, popup).x,
         0.5f + panelWidth / 2 + 0.35f * within(tab, popup).width},
        {"the asker's face is 0.76 of the row high", within(face, card).height, 0.76f},
        {"0.03 from the left", measure::fromLeft(face, card), 0.03f},
        {"the level's badge is 0.38 high", within(imageIn(game, card, "bg_text_9.png"), card).height, 0.38f},
        {"the name's plate 0.304", within(imageIn(game, card, "bg_text_1.png"), card).height, 0.304f},
        {"the nickname's font 0.1976", measure::font(nickname, card), 0.1976f},
        {"the order is at y 0.31", within(wanted, card).y, 0.31f},
        {"in a font of 0.209", measure::font(wanted, card), 0.209f},
    });
    game.closeAllPopups();

    tapBuilding(game, BuildingId::Prison);
    Node* prisoner = enclosing<CardRow>(game.findAll("Brenna").at(0));
    ASSERT_TRUE(prisoner);
    measure::expect({{"a prisoner's face is 0.76 of the row high",
                      within(descendant<HeroFaceSprite>(prisoner), prisoner).height, 0.76f}});
}

TEST(CityLayout, TheSpeedUpTimeAndTheWorkersRowStandWhereTheirPopupsSay) {
    Game game = Game::developed();
    tapBuilding(game, BuildingId::Farm);
    Node* farm = game.popups().back();
    const Node* workers = descendant<WorkerRow>(farm);
    measure::expect({{"a resource building's workers are at y 0.2115", within(workers, farm).y, 0.2115f}});
    game.closeAllPopups();

    opening(BuildingId::Marketplace, {"accelerate"})(game);
    Node* speedUp = game.popups().back();
    ASSERT_TRUE(dynamic_cast<SpeedUpPopupLayer*>(speedUp));
    measure::expect(
        {{"the time's font is 0.032", measure::font(descendant<ProgressBar>(speedUp)->getLabel(), speedUp), 0.032f}});
}

TEST(CityLayout, ACardShowsItsSuitInTheMiddleAndItsNumberAtTheTop) {
    Game game = Game::developed();
    // The cards are fixed before the casino is opened, so that the 10 whose red number is sought
    // below is on the table.
    game.server().run("cards", 10, 2, 1);
    opening(BuildingId::Casino, {"bg_casino_normal.png"})(game);
    const Node* suit = game.findAll("poker_kind_heart.png").at(0);
    const Node* card = enclosing<PokerSprite>(suit);
    ASSERT_TRUE(card);
    // y is a centre measured from the bottom: 0.8 plus half of the number's 0.4 gives 1.0, the
    // card's top edge.
    measure::expect({
        {"the suit is in the middle", within(suit, card).y, 0.5f},
        {"the number is 0.4 high and reaches the top",
         within(imageIn(game, const_cast<Node*>(card), "poker_num_10_red.png"), card).y, 0.8f},
    });
}

TEST(CityLayout, TheAcademyAndTheHospitalStandOnHigherPanelsWithTheTabsOnTheirOwn) {
    Game game = Game::developed();
    tapBuilding(game, BuildingId::Academy);
    Node* academy = game.popups().back();
    // The panel is kept as a plain Rect, so it can still be compared after the academy's popup has
    // been closed.
    const Rect academyPanel = within(game.findAll("bg_popup_21.png").at(0), academy);
    const Rect trapTab = within(enclosing<ButtonLabelTTF>(game.findAll(tr("trap")).at(0)), academy);
    // Compares right edges, centre plus half the width: the tab has to end short of the panel's
    // edge, so that nothing of it sticks out on that side.
    EXPECT_LT(trapTab.x + trapTab.width / 2, academyPanel.x + academyPanel.width / 2)
        << "no tab lies behind the panel's edge";
    game.closeAllPopups();

    tapBuilding(game, BuildingId::Hospital);
    measure::expect({
        {"the academy's panel is 0.9 of the screen high", academyPanel.height, 0.9f},
        {"so is the hospital's", within(game.findAll("bg_popup_22.png").at(0), game.popups().back()).height, 0.9f},
    });
}
