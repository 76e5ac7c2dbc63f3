/*
 * Checks the shared widgets one at a time on a bare scene, where little else is drawn that could
 * be mistaken for them. A test creates the widget inside a running game, changes its data through
 * the widget, the player or the server, and then reads back its images, texts, colours and places.
 * Some widgets follow new data by themselves, others need a refresh or some time to pass, and the
 * tests keep these cases apart.
 */
#include "data/hero/Hero.h"
#include "data/player/Player.h"
#include "data/player/Reward.h"
#include "data/player/Status.h"
#include "data/progress/FeatureUnlock.h"
#include "shell/BareScene.h"
#include "shell/Panels.h"
#include "shell/Requests.h"
#include "shell/widgets/AmountSprite.h"
#include "shell/widgets/CostSprite.h"
#include "shell/widgets/HeroSprite.h"
#include "shell/widgets/PlayerSprite.h"
#include "shell/widgets/RewardSprite.h"
#include "shell/widgets/StarSprite.h"
#include "shell/widgets/TabGroup.h"
#include "shell/widgets/ValdruneFunButtonGroup.h"
#include "shell/widgets/VipMark.h"

#include <gtest/gtest.h>

namespace {

constexpr Rect kRow{0.5f, 0.5f, 0.4f, 0.08f};
// The first two numbers are the centre and the last two the size, all as fractions of the scene:
// centred at 0.5 with a width of 1, the bar reaches from edge to edge.
constexpr Rect kBar{0.5f, 0.08f, 1, 0.1f};
constexpr Rect kHeroPanel{0.2f, 0.8f, 0.3f, 0.25f};

using Names = std::vector<std::string>;

/// The images and digits of a widget, in the order in which they are drawn.
Names contentOf(const Node* widget) {
    Names names;
    for (Node* child : widget->getChildren()) {
        if (auto* digits = dynamic_cast<YkLabelAtlas*>(child)) names.push_back(digits->getString());
        if (auto* sprite = dynamic_cast<YkSprite*>(child)) names.push_back(sprite->getImageName());
    }
    return names;
}

TEST(Widgets, AnAmountIsRoundedAboveAThousandAndKeepsItsRightEdge) {
    Game game = Game::inCity();
    auto* amount =
        AmountSprite::create(0, false, true, ui::kWhiteDigits, kRow, enterBareScene(game).node, HAlign::Right);

    // Exactly 1000 is still written out. 1999 becomes 1.999 and is rounded to 2.0 with the k sign.
    // A round million still counts in thousands, 1000.0, as the m sign is used only above it.
    const std::pair<int64_t, Names> cases[] = {
        {1000, {"1000"}},
        {1999, {"2.0", "char_map_white_frame_k.png"}},
        {1'000'000, {"1000.0", "char_map_white_frame_k.png"}},
        {2'500'000, {"2.5", "char_map_white_frame_m.png"}},
    };
    for (const auto& [number, content] : cases) {
        amount->setNum(number);
        EXPECT_EQ(contentOf(amount), content);
        const float width = amount->getContentSize().width;
        // The last child must end at the widget's right edge and the first must start one content
        // width before it, so a shorter number moves its beginning and not its end.
        EXPECT_NEAR(amount->getChildren().back()->getBoundingBox().right(), width, 0.1);
        EXPECT_NEAR(amount->getChildren().front()->getBoundingBox().x, width - amount->getContentWidth(), 0.1);
    }
}

TEST(Widgets, ACostIsRedAndOffersTheShopUntilItCanBePaid) {
    // 3299 is shown as 3.2K, so an amount the player owns is cut off and not rounded up; 3.3K
    // would promise more than there is.
    Game game = Game::inCity({.prepare = [](StandIn& server) { server.setStatus(Status::Ore, 3299); }});
    const ui::Host scene = enterBareScene(game);
    auto* cost = CostSprite::create(Status::Ore, 5000, HAlign::Center, PlusMode::WhenShort, kRow, -1, scene.node);
    ASSERT_TRUE(game.shows("3.2K/5.0K"));
    EXPECT_EQ(game.findAll("3.2K/5.0K")[0]->getColor(), (Color{255, 0, 0}));
    cost->setTextColorNotEnough(ui::kSand);
    EXPECT_EQ(game.findAll("3.2K/5.0K")[0]->getColor(), ui::kSand);
    game.tap("tag_plus.png");
    EXPECT_EQ(game.popups().size(), 1u);
    game.closePopup();

    // The widget takes up the new amount from the server without a call to refresh. Once 6000
    // covers the cost of 5000, the normal colour returns and the plus goes away.
    game.server().setStatus(Status::Ore, 6000);
    game.settle();
    ASSERT_TRUE(game.shows("6.0K/5.0K"));
    EXPECT_EQ(game.findAll("6.0K/5.0K")[0]->getColor(), ui::kBrown);
    EXPECT_FALSE(game.shows("tag_plus.png"));

    // With a cost of zero there is nothing to compare, so only the owned amount is left, and the
    // plus is offered although nothing is short.
    cost->setNum(0);
    EXPECT_TRUE(game.shows("6.0K"));
    EXPECT_TRUE(game.shows("tag_plus.png"));

    CostSprite::create(Status::Gold, 2500, HAlign::Left, PlusMode::Never, kBar, -1, scene.node);
    EXPECT_TRUE(game.shows("300/2500"));
}

TEST(Widgets, ARewardIsFramedByItsKindAndQuality) {
    Game game = Game::inCity();
    auto* card = RewardSprite::create(nullptr, true, {0.5f, 0.5f, 0.1f, 0.18f}, -1, enterBareScene(game).node);
    // Without a reward the card hides itself; the first setReward below makes it draw.
    EXPECT_FALSE(card->isVisible());

    const auto gear = makeRef<RewardGear>(10, 3);
    card->setReward(gear);
    EXPECT_EQ(contentOf(card), (Names{gear->getImageName(), "frame_quality_2.png"}));

    card->setReward(makeRef<RewardResource>(Status::Gold, 5));
    EXPECT_EQ(contentOf(card), Names{"tag_gold.png"});
    // The switch is followed by a refresh to rebuild the card, which then shows the framed item
    // picture in place of the bare tag.
    card->setUseTagImage(false);
    card->refresh();
    EXPECT_EQ(contentOf(card), (Names{"bg_item_20.png", "frame_quality_0.png"}));

    // A reward whose item is unknown still gets the plain frame, with no picture in it and no
    // complaint logged.
    card->setReward(makeRef<RewardItem>(nullptr, 1));
    EXPECT_EQ(contentOf(card), Names{"frame_quality_0.png"});
    EXPECT_EQ(game.complaints(), Names{});
}

TEST(Widgets, ThePlayerCardKeepsTheVipMarkBehindTheName) {
    Game game = Game::developed();
    Player* player = Player::getInstance();
    auto* card = PlayerSprite::create(player, {0.5f, 0.5f, 0.5f, 0.2f}, -1, enterBareScene(game).node);
    EXPECT_EQ(card->getPlayer(), player);
    // Taken with the longer name, to show later that a shorter one still begins at the same place
    // and only its right end moves, with the mark following it.
    const float left = game.findAll(player->getNickName()).at(0)->getBoundingBox().x;

    player->setNickName("Al");
    card->refresh();
    const Rect name = game.findAll("Al").at(0)->getBoundingBox();
    EXPECT_NEAR(name.x, left, 0.1);
    const Rect mark = game.find<VipMark>()->getBoundingBox();
    EXPECT_NEAR(mark.x, name.right(), 0.1);

    // A record without a hero, VIP level or alliance.
    card->setPlayer(makeRef<Player>());
    EXPECT_FALSE(game.shows("tag_vip.png"));
    EXPECT_TRUE(game.shows("Alliance:"));
    EXPECT_EQ(game.complaints(), Names{});
}

TEST(Widgets, StarsLightFromTheLeft) {
    Game game = Game::inCity();
    auto* stars = StarSprite::create(0, 3, true, kRow, enterBareScene(game).node, HAlign::Center);
    // Starts with no star lit and changes the count afterwards, so this also covers the update of
    // a widget that is already drawn.
    stars->setStarCount(2);
    EXPECT_EQ(contentOf(stars), (Names{"tag_star_light.png", "tag_star_light.png", "tag_star_gray.png"}));
    // With three stars centred in the row, the middle one must sit at half the widget's width.
    EXPECT_NEAR(stars->getChildren()[1]->getPositionX(), stars->getContentSize().width / 2, 0.1);
}

TEST(Widgets, ATabReportsItsTapUnlessItIsSelected) {
    Game game = Game::inCity();
    TabGroup tabs;
    std::vector<int> tapped;
    tabs.addColumn(enterBareScene(game), 0.5f, {"Top", "Bottom"}, [&](int index) { tapped.push_back(index); });
    tabs.select(0);
    game.tap("Top");
    game.tap("Bottom");
    // Only the tap on "Bottom" is reported, as index 1. "Top" was selected beforehand, so its tap
    // calls nothing.
    EXPECT_EQ(tapped, std::vector{1});
    // Heights grow upwards, so the first tab of a column has the greater y.
    EXPECT_GT(game.locate("Top").y, game.locate("Bottom").y);
    EXPECT_EQ(tabs.indexOf(tabs.getTab(1)->getMenuItem()), 1);
}

// A panel 0.8 wide leaves a tenth of the screen on either side, which is little room for a text
// that could break at its space.
TEST(Widgets, ATwoWordTabBesideAWidePanelKeepsToOneLine) {
    Game game = Game::inCity();
    TabGroup tabs;
    tabs.addColumn(enterBareScene(game), 0.8f, {"Speed Up", "Our Army"}, [](int) {});
    for (int index = 0; index < 2; ++index)
        EXPECT_EQ(tabs.getTab(index)->getLabelTTF()->getLayout()->getLineCount(), 1);
}

TEST(Widgets, TabsBesideAPanelEndInsideANarrowScreenWithTheirTextsInSight) {
    Game game = Game::inCity({.window = Size(960, 640)});
    // As wide as a building's panel there, and so wide that the tabs slip far behind it.
    for (const float panelWidth : {0.8f, 0.92f}) {
        TabGroup tabs;
        const ui::Host scene = enterBareScene(game);
        tabs.addColumn(scene, panelWidth, {"Overview", "Camp"}, [](int) {});
        const float screen = scene.node->getContentSize().width;
        for (int index = 0; index < 2; ++index) {
            const Rect tab = tabs.getTab(index)->getWorldBoundingBox();
            EXPECT_LE(tab.right(), screen + 0.5f) << panelWidth;
            // The panel is centred, so its right edge is at half its width past the middle: 0.9 of
            // the screen for 0.8, and 0.96 for 0.92. A text that began left of that would be
            // hidden behind the panel.
            EXPECT_GT(tabs.getTab(index)->getLabelTTF()->getWorldBoundingBox().x, (0.5f + panelWidth / 2) * screen)
                << panelWidth;
        }
    }
}

TEST(HeroPanel, ShowsUnspentPointsAndAsksWhoHoldsACaptiveHero) {
    Game game = Game::inCity();
    HeroSprite::create(kHeroPanel, -1, enterBareScene(game).node);
    // One point comes first and none second, so the plus has to appear and then disappear on the
    // same widget.
    for (const int points : {1, 0}) {
        Player::getInstance()->getCurrentHero()->setSkillPoint(points);
        refreshScene();
        EXPECT_EQ(game.shows("tag_skill_point_plus.png"), points > 0);
    }

    // The server reports the capture, and the settled scene must swap the face for the prisoner's.
    game.server().push(51013);
    game.settle();
    EXPECT_FALSE(game.shows("frame_face.png"));
    EXPECT_TRUE(game.shows("frame_face_prisoner.png"));
    game.tap("bg_empty.png");
    EXPECT_EQ(game.lastRequest(), Request(40704));
    EXPECT_EQ(game.popups().size(), 1u);
    game.closePopup();

    // When the server refuses the question about the captor, one popup is still shown, and the
    // hero's own face is back.
    game.server().failNext(40704, 20019);
    game.tap("bg_empty.png");
    EXPECT_EQ(game.popups().size(), 1u);
    EXPECT_TRUE(game.shows("frame_face.png"));
}

TEST(FunctionBar, EachButtonOpensItsScreenAfterItsQuery) {
    Game game = Game::developed();
    ValdruneFunButtonGroup::create(kBar, -1, enterBareScene(game).node);

    // An empty Wire marks a button that is checked for its popup alone; the others must also send
    // the query given here.
    const std::pair<const char*, Wire> buttons[] = {
        {"tag_settings.png", {}},
        {"tag_quest.png", Request(40801)},
        {"tag_mail.png", Request(40201).i32(0).i64(-1)},
        {"tag_alliance.png", Request(40304)},
        {"tag_inventory.png", Request(40006)},
        {"tag_demesne.png", Request(40751)},
        {"tag_contact.png", Request(40153).i32(1)},
        {"tag_gear.png", {}},
        {"tag_forge.png", {}},
        {"tag_shop.png", {}},
        {"tag_help.png", {}},
    };
    for (const auto& [image, query] : buttons) {
        SCOPED_TRACE(image);
        // The number of requests so far is the index of the next one, so at(sent) reads the first
        // request that the tap caused and throws if there was none.
        const size_t sent = game.server().requests().size();
        game.tap(image);
        if (query != Wire()) {
            EXPECT_EQ(game.server().requests().at(sent), query);
        }
        EXPECT_FALSE(game.popups().empty());
        game.closeAllPopups();
    }

    // A button whose query fails must not open its popup.
    game.server().failNext(40801, 20009);
    game.tap("tag_quest.png");
    EXPECT_TRUE(game.popups().empty());
    ValdruneFunButtonGroup::press("rank");
    EXPECT_TRUE(game.shows("feature_not_available"));

    // This comes last because the campaign replaces the scene, and the button bar goes with it.
    game.tap("tag_campaign.png");
    EXPECT_EQ(game.lastRequest(), Request(40451));
    EXPECT_FALSE(game.find<ValdruneFunButtonGroup>());
}

TEST(FunctionBar, BadgesFollowTheCountsWithinASecond) {
    Game game = Game::inCity({.prepare = [](StandIn& server) { server.setStatus(Status::Energy, 11); }});
    ValdruneFunButtonGroup::create(kBar, -1, enterBareScene(game).node);
    Player* player = Player::getInstance();
    player->setQuestCompleteCount(0);
    player->setUnReadMailCount(3);
    player->setUnhandledAllianceAffairCount(100);
    // A little over a second, so that at least one of the bar's regular updates falls into it. A
    // count of 0 gives no badge, 3 is written as it is, and 100 is shortened to "N".
    game.advance(1100ms);
    EXPECT_EQ(game.texts(), (Names{"1", "3", "N"}));

    // Only the mail badge may vanish; the other two must survive the update.
    player->setUnReadMailCount(0);
    game.advance(1100ms);
    EXPECT_EQ(game.texts(), (Names{"1", "N"}));
}

} // namespace
