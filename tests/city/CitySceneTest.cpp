// The scene itself: its greetings, its buildings and soldiers, and the HUD.

#include "city/BuildingSprite.h"
#include "city/CityGame.h"
#include "city/MyCityBackgroundLayer.h"
#include "city/MyCityStorageHousePopupLayer.h"
#include "city/NewsPopupLayer.h"
#include "data/player/Player.h"
#include "data/progress/FeatureUnlock.h"
#include "data/settings/AccountCache.h"
#include "data/troops/Troop.h"
#include "engine/core/Clock.h"
#include "protocol/account/ProtocolLogin.h"
#include "shell/Requests.h"
#include "shell/Screens.h"
#include "shell/Ui.h"
#include "shell/help/FeatureTipLayer.h"
#include "shell/popups/SettingsPopupLayer.h"
#include "worldmap/WonderPopupLayer.h"
#include "yk/util/Utils.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

namespace {

/// As on coming home from another scene.
void reenterCity(Game& game) {
    // The process and the player's data live on, so whatever was remembered at an earlier entry
    // still counts in this one.
    Yk::sharedYk()->replaceMainLayer(screens::createCity());
    game.advance(500ms);
    game.settle();
}

// Tips would otherwise come before other greetings. The groups in except stay unseen and can still
// appear. Call it once an account is logged in, since the list is kept there.
void markTipsSeen(std::vector<int> except = {}) {
    std::vector<int> groups = ProtocolLogin::allTipGroupIds();
    std::erase_if(groups, [&](int group) { return std::ranges::count(except, group) > 0; });
    AccountCache::getInstance()->getCurrentAccount()->addFeatureTipGroupsShown(groups);
}

/// A start of the app with the greetings left as the last start left them.
void playSession(StandIn& server, const std::function<void(Game&)>& play) {
    // What the process holds in singletons ends with the session, as when the app is closed. The
    // server is passed in from outside and carries over to the next one.
    runInChildProcess([&] {
        Game game = Game::launched({.tips = true, .standIn = &server});
        // A notice may cover the welcome screen or come up after the start button, so it is looked
        // for again a second later and put away before entering.
        game.stepUntil([&] { return game.canTap("start") || game.canTap("i_known"); });
        game.advance(1s);
        if (game.canTap("i_known")) game.tap("i_known");
        game.enterCity();
        play(game);
    });
}

// A soldier is known by the Troop kept as its node's user object; buildings and decoration among
// the same children have none.
std::vector<Node*> soldiersOf(const Game& game) {
    std::vector<Node*> soldiers;
    for (Node* child : game.find<MyCityBackgroundContainer>()->getChildren())
        if (dynamic_cast<Troop*>(child->getUserObject())) soldiers.push_back(child);
    return soldiers;
}

/// Where a label's text lies: its box is often wider, and a left- or right-aligned text keeps to one side of it.
Rect inkOf(const TextLabel& label) {
    const Rect box = label.getWorldBoundingBox();
    TextStyle line = label.getStyle();
    // The text is measured again at the size the layout settled on, with no box to wrap or shrink
    // it.
    line.fontSize = label.getLayout()->getFontSize();
    line.box = {};
    const Size natural = TextLayout::get(label.getString(), line)->getSize();
    // Text wider than its box must have been fitted into it, so the whole box counts as covered. A
    // text 80 wide in a box of 200 starts at the box's left edge, 60 in from it or 120 in from it,
    // depending on its alignment.
    const Size text = natural.width <= box.width ? natural : box.size();
    const HAlign align = label.getStyle().horizontal;
    const float left = align == HAlign::Left    ? box.x
                       : align == HAlign::Right ? box.right() - text.width
                                                : box.centre().x - text.width / 2;
    return {left, box.centre().y - text.height / 2, text.width, text.height};
}

/// The texts of the open popups that a tip's bubble lies over.
std::vector<std::string> textsUnderTheTip(const Game& game) {
    // A tip must be open: at(0) throws if there is no bubble.
    const Rect bubble = game.findAll("bg_text_22.png").at(0)->getWorldBoundingBox();
    std::vector<std::string> covered;
    std::function<void(const Node*)> visit = [&](const Node* node) {
        // Leaving here skips the children too, which are hidden along with their parent.
        if (!node->isVisible()) return;
        // inkOf reads the font size from the layout, so labels without one are passed over.
        if (const auto* label = dynamic_cast<const TextLabel*>(node); label && label->getLayout())
            if (!bubble.intersection(inkOf(*label)).isEmpty()) covered.push_back(label->getString());
        for (const Node* child : node->getChildren()) visit(child);
    };
    for (const YkPopupLayer* popup : game.popups()) visit(popup);
    return covered;
}

} // namespace

// Four starts of the app against one server. The first shows the guide and marks its tips as seen,
// which clears the way for the news in the second. There it is put off, the third start stays
// quiet, and the fourth, after midnight, shows it again.
TEST(CityScene, TheNewsCanBePutOffUntilMidnight) {
    StandIn server;
    playSession(server, [](Game& game) {
        EXPECT_TRUE(game.shows(FeatureTipLayer::kTag));
        EXPECT_FALSE(game.java().webViewUrl()) << "the guide's welcome goes before every greeting";
        markTipsSeen();
    });
    playSession(server, [](Game& game) {
        ASSERT_TRUE(game.java().webViewUrl());
        constexpr int64_t kDay = 24 * 3600 * 1000;
        // Whole days are cut off and one is added: at 08:00 the result lies 16 hours ahead.
        const int64_t midnight = (Utils::currentTimeMillis() / kDay + 1) * kDay;
        game.tap("button_off.png");
        EXPECT_EQ(Profile::getInstance()->getNextNewsShowTime(), midnight);
        game.tap("button_on.png");
        EXPECT_EQ(Profile::getInstance()->getNextNewsShowTime(), 0) << "shown again on the next entry";
        // Put off once more, because the next session depends on it.
        game.tap("button_off.png");
        game.closePopup();
        EXPECT_FALSE(game.java().webViewUrl());
    });
    playSession(server, [](Game& game) { EXPECT_FALSE(game.java().webViewUrl()); });

    advanceVirtualClock(16h); // from 08:00
    // The server keeps its own time, so both clocks move, to midnight exactly: the news is due
    // from that moment on, not after it.
    server.advance(16h);
    playSession(server, [](Game& game) {
        EXPECT_TRUE(game.java().webViewUrl());
        // Once shown, the delay is cleared.
        EXPECT_EQ(Profile::getInstance()->getNextNewsShowTime(), 0);
        game.closePopup();
        reenterCity(game);
        EXPECT_FALSE(game.java().webViewUrl()) << "coming home on the same day shows nothing";
    });
}

TEST(CityScene, ANicknameCannotAddToTheNewsQuery) {
    Game game = Game::inCity();
    Player::getInstance()->setNickName("a&b=1 #%龙~");
    Player::getInstance()->setFacebookId("7/8");
    game.tap("tag_news.png");
    // Signs that would end or split a query value are escaped, and the Chinese character becomes
    // its three UTF-8 bytes, escaped one by one. The tilde needs no escape.
    EXPECT_THAT(game.java().webViewUrl().value_or(""),
                EndsWith("&server_id=1&social_id=7%2F8&role_name=a%26b%3D1%20%23%25%E9%BE%99~"));
}

TEST(CityScene, EachEntryBringsOneGreetingAndNoPromptComesTwice) {
    Game game = Game::atWelcome({.tips = true, .developed = true});
    const Point start = game.locate("start");
    game.press(start);
    game.lift(start);
    // The account exists as soon as the login is through, which is before the city greets. The
    // tips have to be marked in this gap, so start is pressed by hand and the game stepped.
    game.stepUntil([] { return AccountCache::getInstance()->getCurrentAccount() != nullptr; });
    // These two groups are left unseen, as they are the prompts that the first two entries should
    // bring.
    markTipsSeen({TipGroupId::BindAccount, TipGroupId::RateGame});

    game.waitFor("ok");
    game.settle();
    EXPECT_TRUE(game.shows("bind_account_prompt"));
    game.tap("ok");
    EXPECT_TRUE(game.find<SettingsPopupLayer>());

    reenterCity(game);
    EXPECT_TRUE(game.shows("rate_game_prompt"));
    game.tap("ok");
    EXPECT_THAT(game.java().openedUrls(), ElementsAre("https://valdrune.example/rate"));

    reenterCity(game);
    // One popup in all: the prompts are used up, and the reward holds the news back until a later
    // entry.
    EXPECT_EQ(game.popups().size(), 1u) << "the daily reward";
    EXPECT_FALSE(game.shows("rate_game_prompt") || game.find<NewsPopupLayer>());

    // With no reward waiting, the next entry has room for the news.
    Player::getInstance()->setDailyRewardAvailable(0);
    reenterCity(game);
    EXPECT_TRUE(game.find<NewsPopupLayer>());
}

TEST(CityScene, AnOpenRequestServesOneEntry) {
    Game game = Game::inCity({.prepare = [](StandIn& server) { setBuilding(server, BuildingId::StorageHouse, 1); }});
    // Set before the entry, which reads the target and uses it up.
    screens::setCityOpenTarget(BuildingId::StorageHouse);
    reenterCity(game);
    EXPECT_TRUE(game.find<MyCityStorageHousePopupLayer>());

    screens::setCityOpenTargetToForge();
    reenterCity(game);
    EXPECT_TRUE(game.shows(FeatureUnlockCache::getInstance()->getLockedText(Feature::Forge)));
    // The forge is locked and answers with a text. An empty screen also shows that the storage
    // house was not opened a second time.
    EXPECT_THAT(game.popups(), IsEmpty());
}

TEST(CityScene, PurchasesAreRestoredOnTheFirstEntryOnly) {
    Game game = Game::inCity({.loginType = 12});
    reenterCity(game);
    // The game has already entered the city once before reenterCity, so two entries have asked
    // once.
    EXPECT_EQ(game.java().commands("restore_purchase").size(), 1u);
}

TEST(CityScene, TheScreenPulsesRedWhileAnEnemyMarches) {
    Game game = Game::inCity();
    EXPECT_FALSE(game.shows("bg_red.png"));
    game.server().push(51007);
    game.settle();
    EXPECT_TRUE(game.shows("bg_red.png"));
    // The red picture lies over the scene but lets touches through.
    EXPECT_TRUE(game.canTap("tag_army_normal.png"));

    Player::getInstance()->setHasEnemyArmy(false);
    // Changing the flag on the player does not redraw anything; the scene has to be refreshed.
    refreshScene();
    EXPECT_FALSE(game.shows("bg_red.png"));
}

TEST(CityScene, WhatIsLockedSaysWhatOpensItAndAsksNothing) {
    // The casino and the wonder are built, so that a tap on them meets the feature's lock and not
    // a missing building. The storage house is left unbuilt, to get the building's own condition
    // instead.
    Game game = Game::inCity({.prepare = [](StandIn& server) {
        setBuilding(server, BuildingId::Casino, 1);
        setBuilding(server, BuildingId::Wonder, 1);
    }});
    const size_t requestsBefore = game.server().requests().size();
    const auto showsLock = [&](Feature feature) {
        return game.shows(FeatureUnlockCache::getInstance()->getLockedText(feature));
    };

    game.tap("button_map.png");
    EXPECT_TRUE(showsLock(Feature::Harvest));
    game.tap("tag_gem_merchant.png");
    EXPECT_TRUE(showsLock(Feature::GemShop));
    tapBuilding(game, BuildingId::Casino);
    EXPECT_TRUE(showsLock(Feature::Casino));
    tapBuilding(game, BuildingId::Wonder);
    EXPECT_TRUE(showsLock(Feature::Wonder));
    tapBuilding(game, BuildingId::StorageHouse);
    EXPECT_TRUE(game.shows(tr("build_building_prerequisite", "Stronghold", 2)));

    EXPECT_THAT(game.popups(), IsEmpty());
    // The locks are decided on the client: five taps, and the server has not been asked.
    EXPECT_EQ(game.server().requests().size(), requestsBefore);
}

TEST(CityScene, TheMapButtonLeadsOutAndABuildingRequestOnlyLeadsHome) {
    Game game = Game::developed();
    game.tap("button_map.png");
    EXPECT_EQ(game.server().requests(40601).at(0), Request(40601).i32({301, 298}));
    game.waitFor("button_city.png");

    // A waiting reward would greet the player at home and spoil the check for popups below.
    Player::getInstance()->setDailyRewardAvailable(0);
    screens::showBuildingLayer(BuildingId::Farm, nullptr);
    game.waitFor("button_map.png");
    game.settle();
    // Asked for from the map, the farm brings the player back to the city but does not open.
    EXPECT_THAT(game.popups(), IsEmpty());
}

TEST(CityScene, ARefusedQueryLeavesTheCityAsItWas) {
    Game game = Game::developed();
    for (const auto& [button, request] : {std::pair{"button_map.png", 40601},
                                          {"tag_event.png", 40803},
                                          {"tag_gem_merchant.png", 40552},
                                          {"tag_ally_help.png", 40510}}) {
        // The refusal is laid ready before the tap and answers that one request. A count of one
        // then shows that the button did ask, and did not ask again.
        game.server().replyToNext(request, Wire().i32({1, 20009}));
        game.tap(button);
        EXPECT_EQ(game.server().requests(request).size(), 1u) << button;
        EXPECT_THAT(game.popups(), IsEmpty()) << button;
    }
    game.server().failNext(40703, 20009);
    tapBuilding(game, BuildingId::Prison);
    EXPECT_EQ(game.popups().size(), 1u) << "the prison opens even so, for its upgrade button";
}

TEST(CityScene, HungerTakesThePlaceOfTheCallForFarmers) {
    Game game = Game::inCity({.prepare = [](StandIn& server) { setBuilding(server, BuildingId::Farm, 1); }});
    EXPECT_TRUE(game.shows("buble_farmer.png"));
    EXPECT_FALSE(game.shows("buble_miner.png")) << "the mine is not built";

    // Food runs out on the server, and the new bubble must replace the farmer's, not join it.
    game.server().run("status", "food", 0);
    game.advance(2s);
    EXPECT_TRUE(game.shows("buble_starving.png"));
    EXPECT_FALSE(game.shows("buble_farmer.png"));
}

TEST(CityScene, ACounterTurnsGoldWhenItsStockFillsUp) {
    Game game = Game::developed();
    const int64_t capacity = Player::getInstance()->getOreCapacity();
    // 40 short of full, so that the city's own production fills the stock within the ten seconds
    // below.
    game.server().run("status", "ore", capacity - 40);
    game.settle();
    // The counter is found by its text, which soon changes. The node is kept for the second look
    // at its colour.
    const std::vector<Node*> counters = game.findAll(Utils::Num2String(capacity - 40));
    ASSERT_EQ(counters.size(), 1u);
    EXPECT_EQ(counters[0]->getColor(), colors::kWhite);
    game.advance(10s);
    EXPECT_EQ(counters[0]->getColor(), ui::kGold);
}

TEST(CityScene, SoldiersKeepToThePictureAndArePromotedByResearch) {
    Game game = Game::inCity();
    const float roadLength = game.find<MyCityBackgroundContainer>()->getContentSize().width;
    for (int round = 0; round < 30; ++round) {
        game.advance(10s);
        // The middle of the road plus or minus half its length allows positions from -1 to one
        // past the end. Thirty rounds of 10 s give the soldiers five minutes to wander off.
        for (const Node* soldier : soldiersOf(game))
            ASSERT_NEAR(soldier->getPositionX(), roadLength / 2, roadLength / 2 + 1);
    }

    for (const int unlocking : {24, 25, 26}) game.server().setResearch(unlocking, 1);
    game.settle();
    // Counted first, because the loop below would pass with no soldiers at all.
    EXPECT_EQ(soldiersOf(game).size(), 5u);
    for (const Node* soldier : soldiersOf(game)) EXPECT_EQ(static_cast<Troop*>(soldier->getUserObject())->getTier(), 2);
}

TEST(CityScene, TheWondersBuildingShowsTheWonder) {
    Game game = Game::developed();
    tapBuilding(game, BuildingId::Wonder);
    EXPECT_TRUE(game.find<WonderPopupLayer>());
}

TEST(CityScene, ATipLeavesTheRowsThatItExplainsInSight) {
    constexpr int kUpgradeTips = 3;
    constexpr int kFarmTips = 5;
    Game game = Game::developed();
    opening(BuildingId::Farm)(game);
    // The tip is opened directly over the popup it explains, without playing the guide up to that
    // point.
    FeatureTipLayer::create(kFarmTips);
    game.settle();
    EXPECT_THAT(textsUnderTheTip(game), IsEmpty());

    // The old tip goes first, since textsUnderTheTip measures the first bubble it finds.
    game.find<FeatureTipLayer>()->removeFromParent();
    game.closeAllPopups();
    opening(BuildingId::Stronghold, {"upgrade"})(game);
    FeatureTipLayer::create(kUpgradeTips);
    game.settle();
    EXPECT_THAT(textsUnderTheTip(game), IsEmpty());
}
