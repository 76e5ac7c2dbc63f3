/// Where the social screens put what they show, measured off the screens that a player opens.
#include "alliance/AlliancePopupLayer.h"
#include "alliance/MailContents.h"
#include "alliance/NoAlliancePages.h"
#include "alliance/NoAlliancePopupLayer.h"
#include "alliance/SocialGame.h"
#include "alliance/ValdruneChatPanel.h"
#include "shell/widgets/RewardSprite.h"
#include "support/Measure.h"
#include "yk/ui/YkScrollView.h"

#include <gtest/gtest.h>

namespace {

// A count other than one is reported but does not end the test. With several matches the first is
// returned, with none a null pointer, which the caller has to expect.
Node* only(Game& game, const Target& target) {
    const std::vector<Node*> found = game.findAll(target);
    EXPECT_EQ(found.size(), 1u);
    return found.empty() ? nullptr : found.front();
}

/// The first node below the root, in drawing order, that passes.
template <class T>
T* firstBelow(Node* root, const std::function<bool(T*)>& accepts) {
    // Goes depth first: a child is tested before its own children, and its whole branch before the
    // next sibling. The root itself is not tested.
    for (Node* child : root->getChildren()) {
        if (auto* node = dynamic_cast<T*>(child); node && accepts(node)) return node;
        if (T* found = firstBelow(child, accepts)) return found;
    }
    return nullptr;
}

/// The label among the node's children whose text begins so.
YkLabelTTF* labelStartingWith(const Node* parent, const std::string& start) {
    // Looks at direct children only, unlike firstBelow, so a label inside a nested sprite is not
    // found.
    for (Node* child : parent->getChildren())
        if (auto* label = dynamic_cast<YkLabelTTF*>(child); label && label->getString().starts_with(start))
            return label;
    return nullptr;
}

/// The label that stands under the picture, in the picture's column.
YkLabelTTF* labelUnder(const Node* picture) {
    // Only siblings are compared, as their positions share the parent's coordinates. With the
    // picture's centre at (100, 300), a label at (100.5, 260) passes, while (102, 260) is out of
    // the column and (100, 320) is above. The first match in child order wins, not the nearest.
    const Rect box = picture->getBoundingBox();
    for (Node* child : picture->getParent()->getChildren()) {
        auto* label = dynamic_cast<YkLabelTTF*>(child);
        if (label && std::abs(label->getPositionX() - box.centre().x) < 1 && label->getPositionY() < box.centre().y)
            return label;
    }
    return nullptr;
}

TEST(SocialLayout, ThePopupsOfAnAllianceMember) {
    Game game = Game::developed();
    openFunction(game, "alliance");
    const auto* alliance = game.find<AlliancePopupLayer>();
    // Measured as a fraction of the popup and kept as a number, because closing the popups takes
    // the nodes away before the comparison at the end.
    const float closeY = measure::within(only(game, "button_close.png"), alliance).y;
    game.closeAllPopups();

    openChat(game);
    const auto* chat = game.find<ValdruneChatPanel>();
    const float inputBarY = measure::within(only(game, "bg_popup_6.png"), chat).y;

    measure::expect({
        {"the alliance's close button stands level with its title", closeY, 0.92f},
        {"the chat's input bar is centred at 0.839", inputBarY, 0.839f},
    });
}

// On a wide window these panels keep their share of the window's width; only the alliance's own popups narrow.
TEST(SocialLayout, TheOptionsOnAPlayerSpanTheirShareOfAWideWindow) {
    // Gives the panel's width as a share of its parent's. A missing panel yields 0, which fails
    // the comparison below instead of dereferencing null.
    const auto panelWidth = [](Game& game) {
        const Node* panel = only(game, "bg_popup_2.png");
        return panel ? measure::within(panel, panel->getParent()).width : 0;
    };
    Game game = Game::developed();
    openChat(game);
    game.server().run("chat", "kingdom", "Pip", "hello there");
    game.settle();
    game.tap("Pip");
    const float chatOptions = panelWidth(game);
    // Each panel is closed before the next is opened: all four use the same background picture,
    // and only() accepts a single match.
    game.closeAllPopups();

    // The channel question was answered by openChat above, so the button now leads straight to the
    // chat.
    game.tap("button_chat.png");
    game.tap("bg_button_4.png");
    const float channels = panelWidth(game);
    game.closeAllPopups();

    openFunction(game, "contact");
    game.tap("Aldric");
    const float friendOptions = panelWidth(game);
    game.closeAllPopups();
    openFunction(game, "contact");
    // Blocked players have a page of their own, and the contact popup is opened afresh to reach
    // it.
    game.tap("block");
    game.tap("Morgana");
    const float blockOptions = panelWidth(game);

    measure::expect({
        {"a chat line's options are 0.6 of the window wide", chatOptions, 0.6f},
        {"the channel chooser is 0.4 of the window wide", channels, 0.4f},
        {"a friend's options are 0.6 of the window wide", friendOptions, 0.6f},
        {"a blocked player's options are 0.6 of the window wide", blockOptions, 0.6f},
    });
}

TEST(SocialLayout, AnAllianceOnOfferNamesItsLeaderAtTheRight) {
    Game game = Game::inCity(withoutAlliance());
    openFunction(game, "alliance");
    // Cards that hold no alliance are passed over; the test needs one that has a leader to name.
    // The type is given explicitly, since it could not be deduced from a lambda.
    const AllianceSprite* offer = firstBelow<AllianceSprite>(game.find<NoAlliancePopupLayer>(),
                                                             [](AllianceSprite* card) { return card->getAlliance(); });
    ASSERT_TRUE(offer);
    const YkLabelTTF* leader = labelStartingWith(offer, tr("leader"));
    ASSERT_TRUE(leader);
    // The comparison works on numbers, so the alignment is turned into 1 for right and 0 for
    // anything else.
    measure::expect({
        {"the leader's line is right-aligned", leader->getStyle().horizontal == HAlign::Right ? 1.0f : 0.0f, 1},
    });
}

TEST(SocialLayout, ACombatReportPutsEachAmountUnderItsReward) {
    Game game = Game::developed();
    openFunction(game, "mail");
    game.tap("report");
    openMail(game, 0);
    const auto* report = game.find<MailCombatResultSprite>();
    ASSERT_TRUE(report);
    // The report grows to fit; its places are fractions of the height it was given, the view's.
    const auto* view = measure::enclosing<YkScrollView>(report);
    // The first reward among the report's direct children is enough, as one pair of picture and
    // amount shows the distance.
    const Node* reward = nullptr;
    for (Node* child : report->getChildren())
        if (!reward && dynamic_cast<RewardSprite*>(child)) reward = child;
    ASSERT_TRUE(reward);
    const YkLabelTTF* amount = labelUnder(reward);
    ASSERT_TRUE(amount);
    // y grows upwards, so the reward minus the amount is positive: a reward at 0.60 has its amount
    // at 0.37.
    measure::expect({
        {"an amount is centred 0.23 under its reward's centre",
         measure::within(reward, view).y - measure::within(amount, view).y, 0.23f},
    });
}

} // namespace
