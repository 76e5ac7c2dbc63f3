/*
 * Puts popups over a main layer that writes down each hook and message box answer it receives,
 * then compares the notes with the order expected. Opening goes through showPopup, and the game is
 * stepped until it settles or for a measured time, so a test can look at a popup at rest or midway
 * through its animation. Reading the notes also empties them, so each expectation covers only what
 * happened since the last reading.
 */
#include "shell/Requests.h"
#include "shell/ValdruneMainLayer.h"
#include "shell/ValdrunePopupLayer.h"
#include "shell/widgets/StarSprite.h"
#include "support/Game.h"
#include "yk/util/Layout.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Notes the hooks and the answers.
class Witness final : public ValdruneMainLayer {
public:
    std::vector<std::string> takeNotes() { return std::exchange(m_notes, {}); }

    void popupLayerEnterEnd() override { m_notes.push_back("covered"); }
    void popupLayerExitBegin() override { m_notes.push_back("uncovering"); }
    void popupLayerExitEnd() override { m_notes.push_back("uncovered"); }
    // The note holds the button first and the tag second, so button 1002 on a box asked with tag 7
    // reads "1002 to 7".
    bool onMessageLayerResult(int button, int tag, const YkUserObject&) override {
        m_notes.push_back(std::to_string(button) + " to " + std::to_string(tag));
        return true;
    }

private:
    std::vector<std::string> m_notes;
};

class Panel final : public ValdrunePopupLayer {
public:
    explicit Panel(PopupAnimation animation) { setAnimationType(animation); }

    void initAsSubLayer() override {
        ValdrunePopupLayer::initAsSubLayer();
        createTitleButton(0.6f, 0.6f);
        // The tests find the panel on the screen by this text.
        createTextTitle("A panel", 0.6f, 0.6f);
    }
    std::string getHelpFileName() const override { return "farm.hlp"; }
};

class PopupBase : public testing::Test {
protected:
    void SetUp() override {
        m_scene = makeTemporary<Witness>();
        Yk::sharedYk()->replaceMainLayer(m_scene);
        m_game.settle();
    }

    // Returns with the entrance over, so a test that needs a popup still coming in must call
    // showPopup itself and step the frames.
    Panel* open(PopupAnimation animation) {
        auto* panel = makeTemporary<Panel>(animation);
        showPopup(panel);
        m_game.settle();
        return panel;
    }

    Game m_game = Game::atWelcome();
    Witness* m_scene = nullptr;
};

TEST_F(PopupBase, EveryKindStepsAsideForItsHelpAndTellsTheSceneOnlyWhenTheLastCloses) {
    using enum PopupAnimation;
    for (const PopupAnimation animation : {SlideFromLeft, SlideFromBottom, Pop, None}) {
        SCOPED_TRACE(static_cast<int>(animation));
        open(animation);
        EXPECT_THAT(m_scene->takeNotes(), ElementsAre("covered"));
        const Point place = m_game.locate("A panel");

        m_game.tap("button_help.png");
        EXPECT_FALSE(m_game.shows("A panel"));
        m_game.closePopup();
        EXPECT_EQ(m_game.locate("A panel"), place);
        // Stepping aside for the help may not count as leaving: "uncovering" here would mean that
        // the scene was told while the panel was still open.
        EXPECT_THAT(m_scene->takeNotes(), testing::Not(testing::Contains("uncovering")));

        m_game.closePopup();
        EXPECT_THAT(m_scene->takeNotes(), ElementsAre("uncovering", "uncovered"));
        EXPECT_THAT(m_scene->getChildren(), IsEmpty());
    }
}

TEST_F(PopupBase, WhatIsRedrawnWhileAPopupIsShrunkFitsItOnceItIsBack) {
    Panel* panel = open(PopupAnimation::Pop);
    const Node* stars = StarSprite::create(1, 1, false, {0.5f, 0.5f, 0.4f, 0.1f}, panel, HAlign::Center);
    // Looks up the first child anew at each call, so the measure also holds when a redraw has
    // replaced the star.
    const auto starWidth = [&] { return stars->getChildren().front()->getBoundingBox().width; };
    const auto textWidth = [&] { return Utils::getTextWidth("Gold", 0.05f, 0.1f, panel); };
    const float star = starWidth();
    const float text = textWidth();

    m_game.tap("button_help.png");
    // The panel is still aside for its help here, so the redraw and both measurements happen while
    // it is shrunk.
    refreshScene();
    EXPECT_NEAR(starWidth(), star, 0.01);
    EXPECT_EQ(textWidth(), text);
}

TEST_F(PopupBase, ClosingOneOfTwoOrHandingOverLeavesTheSceneCovered) {
    Panel* first = open(PopupAnimation::Pop);
    open(PopupAnimation::SlideFromBottom);
    m_game.closePopup();
    first->showNextPopupLayer(makeTemporary<Panel>(PopupAnimation::Pop), PopupMode::HandOver);
    m_game.settle();
    // Three openings give three "covered"; neither the closing of the second panel nor the
    // hand-over adds an "uncovering", because another panel remains each time.
    EXPECT_THAT(m_scene->takeNotes(), ElementsAre("covered", "covered", "covered"));
    EXPECT_EQ(m_game.popups().size(), 1u);
}

TEST_F(PopupBase, OneThatIsClosedTwiceOnItsWayInLeavesTheSceneUncovered) {
    auto* panel = makeTemporary<Panel>(PopupAnimation::SlideFromBottom);
    showPopup(panel);
    // Five frames leave the panel partway in, so "covered" has not been noted yet and the list
    // below starts with "uncovering". The second onBack must add no further pair.
    m_game.step(5);
    panel->onBack();
    panel->onBack();
    m_game.settle();
    EXPECT_THAT(m_scene->takeNotes(), ElementsAre("uncovering", "uncovered"));
}

/// As a result page does when the game behind it has closed meanwhile: it opens over a popup that is on its way out,
/// and goes at once, without the closing animation.
TEST_F(PopupBase, TheLastToGoUncoversTheSceneAlsoWhenItLeavesAtOnce) {
    Panel* closing = open(PopupAnimation::Pop);
    closing->onBack();
    auto* result = makeTemporary<Panel>(PopupAnimation::None);
    showPopup(result);
    m_game.settle();
    // The new panel's "covered" falls between the two notes of the one going out, whose
    // "uncovered" still arrives after it.
    EXPECT_THAT(m_scene->takeNotes(), ElementsAre("covered", "uncovering", "covered", "uncovered"));

    result->leave();
    m_game.settle();
    EXPECT_THAT(m_scene->takeNotes(), ElementsAre("uncovering", "uncovered"));
    EXPECT_THAT(m_game.popups(), IsEmpty());
}

TEST_F(PopupBase, AMessageBoxAnswersOnlyWhenItHasShrunk) {
    askQuestion("Well?", 7);
    m_game.settle();
    const Point cancel = m_game.locate("cancel");
    m_game.press(cancel);
    m_game.lift(cancel);
    m_game.advance(250ms);
    // Empty also because a message box, unlike a panel, notes no "covered" when it opens. The
    // answer must come between 250 and 350 ms after the lift.
    EXPECT_THAT(m_scene->takeNotes(), IsEmpty());
    m_game.advance(100ms);
    EXPECT_THAT(m_scene->takeNotes(), ElementsAre("1002 to 7"));
    EXPECT_THAT(m_game.popups(), IsEmpty());
}

} // namespace
