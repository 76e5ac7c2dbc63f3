/*
 * Checks how labels turn numbers and times into text, how they keep their place as the text grows,
 * and how timed actions drive them and the progress bar. The fixture loads the pictures and sets
 * the digit atlas shared by the atlas labels before a test makes its widgets in the stage's layer.
 * Time then passes in normal frames through the stage, or in one long frame through
 * spendInBackground(), and the two must give different results for countdowns and for plain
 * animations. Static settings of the label classes outlive a test, so they are put back by the
 * test or set again by the fixture.
 */
#include "engine/core/Clock.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "support/Pictures.h"
#include "support/Sandbox.h"
#include "support/Stage.h"
#include "yk/ui/YkIconText.h"
#include "yk/ui/YkLabelTTF.h"
#include "yk/ui/YkProgressTimerEx.h"

#include <gtest/gtest.h>

namespace {

using Mode = YkNumberToStringMode;

/// 200 x 50 points around (500, 250).
constexpr Rect kBox{0.5f, 0.5f, 0.2f, 0.1f};

class Labels : public testing::Test {
protected:
    // The digit picture holds 140 / 10 = 14 glyphs counted from '-', which in ASCII runs through
    // '.', '/' and the ten digits to ':'. That covers texts such as "15/20" and "00:00:01".
    // Setting it for every test also undoes a test that points the shared atlas at a missing
    // picture.
    Labels() {
        pictures::load("digits.png", 140, 25);
        pictures::load("coin.png", 16, 20);
        pictures::load("bar.png", 40, 10);
        YkLabelAtlas::initStatic("digits.png", 10, 25, '-');
    }

    // Moves the clock while the animation is stopped, then runs a single frame that is told the
    // whole time at once. Actions can thus see the gap both on the clock and in the length of
    // their frame.
    void spendInBackground(Driver::Duration time) {
        Director::shared().stopAnimation();
        advanceVirtualClock(time);
        Director::shared().runFrame(std::chrono::duration<float>(time).count());
        Director::shared().startAnimation();
    }

    // Must be declared before the parent, whose initializer already asks the stage for its layer.
    Stage stage{{1000, 500}};
    Node* parent = stage.layer();
};

TEST_F(Labels, NumbersFollowTheirModeThresholdsAndMaximum) {
    YkLabelTTF* amount = YkLabelTTF::create(1'234'567, 0.05f, kBox, parent, Mode::Abbreviated);
    EXPECT_EQ(amount->getString(), "1234567");
    amount->setMillionThreshold(1'000'000);
    // The number is set again so that its text is formed with the new threshold: 1,234,567 is now
    // above 1,000,000 and becomes 1.2M.
    amount->setNum(amount->getNum());
    EXPECT_EQ(amount->getString(), "1.2M");

    YkLabelAtlas* count = YkLabelAtlas::create(0, kBox, parent, Mode::Abbreviated);
    count->setMaximum(20);
    count->setNum(15);
    EXPECT_EQ(count->getString(), "15/20");

    // A label made from a string has no number mode. Giving it a number logs a complaint and fills
    // it with 17 zeros.
    YkLabelAtlas* text = YkLabelAtlas::create("", kBox, parent);
    text->setNum(5);
    EXPECT_EQ(text->getString(), std::string(17, '0'));
    EXPECT_TRUE(sandbox::logged("wrong mode"));
}

TEST_F(Labels, ATextLabelTakesItsBoxAndFontFromItsParentAndItsShadowFollowsTheText) {
    // The factor is shared by all labels of this class, so it is put back right after the label is
    // made. The label keeps the size it was created with: 0.08 * 500 * 0.75 = 30.
    YkLabelTTF::s_scaleFactor = 0.75f;
    YkLabelTTF* label = YkLabelTTF::create("Farm", 0.08f, kBox, parent);
    YkLabelTTF::s_scaleFactor = 1;
    EXPECT_EQ(label->getBoundingBox(), Rect(400, 225, 200, 50));
    EXPECT_FLOAT_EQ(label->getFontSize(), 30);

    label->showShadow();
    label->showBorder();
    label->setString("Mine");
    DrawList list;
    list.reset({1000, 500});
    label->visit(list, {});
    ASSERT_EQ(list.getBatches().size(), 1u);
    // The shadow is drawn first and the text last, with four quads between them. At four vertices
    // a quad, the text starts at vertex 5 * 4 = 20. The check is fatal because that index would
    // otherwise lie outside the list.
    ASSERT_EQ(list.getBatches()[0].quadCount, 6);
    const DrawList::Vertex shadow = list.getVertices().front();
    const DrawList::Vertex text = list.getVertices()[5 * 4];
    EXPECT_EQ(shadow.y, text.y + 2);
    EXPECT_EQ(shadow.color[0], 0);
    EXPECT_EQ(text.color[0], 255);
}

TEST_F(Labels, AnAtlasLabelFillsItsBoxsHeightAndStaysFlushAsItGrows) {
    // Glyphs of 10 by 25 are doubled to fill the height of 50, so one digit is 20 wide and ends at
    // the box's right edge, 600. Five digits take 100 and grow to the left, from 500.
    YkLabelAtlas* label = YkLabelAtlas::create(9, kBox, parent, Mode::Abbreviated, HAlign::Right);
    EXPECT_EQ(label->getBoundingBox(), Rect(580, 225, 20, 50));
    label->setNum(10'000);
    EXPECT_EQ(label->getBoundingBox(), Rect(500, 225, 100, 50));
    label->setPositionX(label->getPositionX() + 10);
    EXPECT_EQ(label->getPosition(), Point(510, 250));
    EXPECT_EQ(label->getBoundingBox().right(), 610);

    // With no picture and a glyph height of 0 there is no ratio to scale by, so the label has to
    // stay at 1.
    YkLabelAtlas::initStatic("absent.png", 0, 0, 0);
    EXPECT_EQ(YkLabelAtlas::create("1", kBox, parent)->getScale(), 1);
    EXPECT_TRUE(sandbox::logged("pTexture is NULL"));
}

TEST_F(Labels, AnIconTextKeepsItsAlignmentAsTheNumberGrows) {
    struct Case {
        HAlign alignment;
        float iconLeft, labelLeft;
    };
    // The icon is 40 wide and three digits 60, in a node of 200.
    for (const Case expected : {Case{HAlign::Left, 0, 40}, {HAlign::Center, 50, 90}, {HAlign::Right, 0, 140}}) {
        YkIconText* node = YkIconText::create("coin.png", 5, kBox, parent, Mode::Abbreviated);
        // Set while the number has one digit, so that setLabelNumber() has to align again.
        // Centred, the icon starts at (200 - 60) / 2 = 70 and has to move to (200 - 100) / 2 = 50.
        node->setAlignment(expected.alignment);
        node->setLabelNumber(500);
        // Names that are not found must leave the old icon in place. The count of two children
        // shows that no sprite was lost or added.
        node->setImageName("absent.png");
        node->setSpriteFrameName("absent.png");
        EXPECT_NEAR(node->getSprite()->getBoundingBox().x, expected.iconLeft, 0.01);
        EXPECT_NEAR(node->getLabelAtlas()->getBoundingBox().x, expected.labelLeft, 0.01);
        EXPECT_EQ(node->getChildren().size(), 2u);
    }
    EXPECT_TRUE(sandbox::logged("pTexture is NULL") && sandbox::logged("SpriteFrame is NULL"));
}

TEST_F(Labels, InTheBackgroundACountdownRunsOnAndOtherAnimationsWait) {
    int periods = 0;
    YkLabelTTF* countdown = YkLabelTTF::create(0, 0.05f, kBox, parent, Mode::MinuteSecond);
    countdown->runTimeModeLoop(
        10'000, 10'000, [&] { ++periods; }, false);
    YkIconText* coins = YkIconText::create("coin.png", 0, kBox, parent, Mode::Abbreviated);
    coins->getLabelAtlas()->runAction(YkActionLabelTimerTo::create(2, 1000));
    YkProgressTimerEx* bar = YkProgressTimerEx::create("bar.png", kBox, parent);
    bar->setPercentage(100);
    bar->runAction(YkProgressTo::create(2, 80));

    stage.advance(500ms);
    spendInBackground(24'500ms);
    // Three ordinary frames follow the long one. The countdown has used 25 seconds: two periods of
    // 10 and half of a third. The number and the bar count just 0.5 seconds plus these frames,
    // about 0.55 of their 2: 1000 * 0.275 = 275. A bar that stood at 100 starts again from 0, so
    // it is at 80 * 0.275 = 22.
    stage.step(3);
    EXPECT_EQ(periods, 2);
    EXPECT_NEAR(countdown->getNum(), 5000, 60);
    EXPECT_NEAR(coins->getLabelNum(), 275, 10);
    EXPECT_NEAR(bar->getPercentage(), 22, 1);

    stage.advance(3s);
    // About 1.95 seconds are left, and the fraction is cut off, not rounded.
    EXPECT_EQ(countdown->getString(), "00:01");
    EXPECT_EQ(coins->getLabelNum(), 1000);
    EXPECT_EQ(bar->getPercentage(), 80);
    stage.advance(2500ms);
    EXPECT_EQ(periods, 3);
    EXPECT_EQ(countdown->getString(), "00:09");
}

TEST_F(Labels, ACountUpLoopStartsOverAndMayBeRemovedByItsCallback) {
    int periods = 0;
    YkLabelAtlas* clock = YkLabelAtlas::create(0, kBox, parent, Mode::HourMinuteSecond);
    // A period of zero could never move on, so no action is started.
    clock->runTimeModeLoop(
        0, 0, [&] { ++periods; }, true);
    EXPECT_EQ(clock->getActionCount(), 0);

    clock->runTimeModeLoop(
        3000, 2000,
        [&](Node* label) {
            // The label goes away inside its own callback, and the loop has to stop there: the 10
            // seconds that follow have room for more periods, yet the count stays at 2.
            if (++periods == 2) label->removeFromParent();
        },
        true);
    stage.advance(2500ms);
    EXPECT_EQ(periods, 1);
    // The first period ends after 3000 - 2000 = 1000 milliseconds and the count starts over from
    // 0, so after 2.5 seconds it stands at 1.5, shown as 1.
    EXPECT_EQ(clock->getString(), "00:00:01");
    stage.advance(10s);
    EXPECT_EQ(periods, 2);
}

TEST_F(Labels, ATimerEndsExactlyOnItsTargetEvenWithoutADuration) {
    for (const float duration : {0.0f, 1.5f}) {
        for (const Mode mode : {Mode::Abbreviated, Mode::HourMinuteSecond}) {
            YkLabelTTF* label = YkLabelTTF::create(3, 0.05f, kBox, parent, mode);
            // The target does not fit in 32 bits and is beyond what a float holds exactly, so the
            // last step has to set it and not a computed share. A duration of 0 must end the same
            // way, with no division by it.
            label->runAction(YkActionLabelTimerTo::create(duration, 123'456'789'012));
            stage.advance(duration > 0 ? 2s : 50ms);
            EXPECT_EQ(label->getNum(), 123'456'789'012);
            EXPECT_EQ(label->getActionCount(), 0);
        }
    }
}

TEST_F(Labels, AStoppableSequenceMovesOnWhenItsTimerHasRunOutEarly) {
    std::string calls;
    // The letter is copied into the action because it is gone when this helper returns; the string
    // is held by reference and has to outlive the actions.
    const auto note = [&](char letter) { return act::call([&calls, letter] { calls += letter; }); };
    YkLabelTTF* label = YkLabelTTF::create(0, 0.05f, kBox, parent, Mode::MinuteSecond);
    label->runAction(
        YkSequenceStoppable::create({YkActionLabelTimerFromTo::create(10, 10'000, 0), note('a'), note('b')}));
    label->runAction(YkSequenceStoppable::create({note('1')}));
    EXPECT_EQ(YkSequenceStoppable::create({}), nullptr);

    spendInBackground(4s);
    stage.step(3);
    EXPECT_EQ(label->getString(), "00:05");
    EXPECT_EQ(calls, "1");
    // 4 + 8 seconds exceed the timer's 10, so it runs out during the gap. The sequence must then
    // go on to its two calls, in order, within a few frames and not wait for the frames the timer
    // has missed.
    spendInBackground(8s);
    stage.step(8);
    EXPECT_EQ(label->getNum(), 0);
    EXPECT_EQ(calls, "1ab");
    EXPECT_EQ(label->getActionCount(), 0);
}

} // namespace
