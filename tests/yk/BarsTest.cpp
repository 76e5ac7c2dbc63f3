// Pictures, bars and the controls made of them.

#include "engine/backend/Screenshot.h"
#include "support/Pictures.h"
#include "support/Sandbox.h"
#include "support/Stage.h"
#include "yk/ui/YkProgressTimer.h"
#include "yk/ui/YkProgressTimerEx.h"
#include "yk/ui/YkRadioGroup.h"
#include "yk/ui/YkScale9Sprite.h"
#include "yk/ui/YkScrollBarSprite.h"
#include "yk/ui/YkSlider.h"
#include "yk/ui/YkSprite.h"

#include <gmock/gmock.h>

using namespace pictures;

namespace {

/// 200 x 20 points, from (100, 90) to (300, 110).
constexpr Rect kBox{0.5f, 0.5f, 0.5f, 0.1f};

// Gives each test a stage of 400 x 200 points and a bar picture whose ends differ in colour, so
// that a stretched, cut or missing end shows up in the pixels.
class Bars : public testing::Test {
protected:
    Bars() {
        // Columns 0 to 4 are red, 5 to 44 green and 45 to 49 blue.
        load("bar.png", 50, 20, [](int x, int) { return x < 5 ? kRed : x >= 45 ? kBlue : kGreen; });
        load("thumb.png", 20, 30);
    }

    // Has to be declared before parent, which is initialised from it.
    Stage stage{{400, 200}};
    Node* parent = stage.layer();
};

TEST_F(Bars, PicturesCoverTheirRectangleAndAMissingOneIsNamed) {
    // The box is given by its centre and size as fractions of the stage: 0.5 x 400 = 200 wide
    // around x = 200 starts at 100, and 0.1 x 200 = 20 high around y = 100 starts at 90.
    constexpr Rect kCovered{100, 90, 200, 20};
    EXPECT_EQ(YkSprite::create("bar.png", kBox, parent)->getBoundingBox(), kCovered);
    EXPECT_EQ(YkProgressTimer::create("bar.png", kBox, parent, ProgressType::Bar, {1, 0}, {0, 0.5f})->getBoundingBox(),
              kCovered);
    EXPECT_EQ(YkScale9Sprite::create("bar.png", kBox, {5, 5, 5, 5}, parent)->getContentSize(), kCovered.size());

    // The file is written but not loaded, so it still counts as missing. The sprite is created all
    // the same, without a texture, and the name goes to the log.
    write("undeclared.png", 4, 4);
    EXPECT_FALSE(YkSprite::create("undeclared.png", kBox, parent)->getTexture());
    EXPECT_TRUE(sandbox::logged("missing image: undeclared.png"));
    EXPECT_EQ(YkSprite::createWithSpriteFrameName("ace.png", kBox, parent)->getBoundingBox(), kCovered);
    EXPECT_TRUE(sandbox::logged("Invalid spriteFrameName: ace.png"));
}

TEST_F(Bars, ABarKeepsItsEndsAtAnyLength) {
    YkProgressTimerEx* bar = YkProgressTimerEx::create("bar.png", kBox, parent);
    // Lengths are shares of 200 points, so 10 percent gives 20. The 150 must be cut to 100
    // percent, which fills the box and no more.
    for (const auto& [percentage, length] : {std::pair{0, 0}, {10, 20}, {50, 100}, {150, 200}}) {
        bar->setPercentage(static_cast<float>(percentage));
        const auto expected = [length = length](int x, int y) {
            if (x < 100 || x >= 100 + length || y < 90 || y >= 110) return kBlack;
            // Both ends stay 5 points wide and only the green gives way. At length 20 red covers
            // 100 to 104, green 105 to 114 and blue 115 to 119.
            return x < 105 ? kRed : x >= 95 + length ? kBlue : kGreen;
        };
        EXPECT_TRUE(takeScreenshot().pixels == paint(400, 200, expected).pixels) << percentage;
    }
    EXPECT_EQ(bar->getPercentage(), 100);

    // Reversed, the action runs from 100 down to 0 in a second, so a quarter of a second leaves
    // 75; the tolerance allows for the length of a frame.
    bar->runAction(YkProgressFromTo::create(1, 0, 100)->reverse());
    stage.advance(250ms);
    EXPECT_NEAR(bar->getPercentage(), 75, 2);

    // The first bar covers the same box and would show through where the second is empty.
    bar->removeFromParent();
    YkProgressTimerEx::create("bar.png", kBox, parent, false)->setPercentage(50);
    const Bitmap upwards = takeScreenshot();
    // The upright bar is half full, so 10 of its 20 points are filled, from y = 90 to 99. At x =
    // 295 the blue right end begins.
    EXPECT_EQ(pixel(upwards, 295, 99), kBlue);
    EXPECT_EQ(pixel(upwards, 295, 100), kBlack);
}

TEST_F(Bars, AScrollBarsThumbKeepsItsPlaceThroughARefresh) {
    load("track.png", 13, 191);
    YkScrollBarSprite* bar = YkScrollBarSprite::create("track.png", {0.9f, 0.5f, 0.02f, 1}, 50, 50, parent, false);
    // With 50 of 50 in view there is nothing to scroll, so the bar stays hidden even when it is
    // told to move.
    bar->scroll({0, 1});
    EXPECT_FALSE(bar->isVisible());

    const auto thumb = [&] {
        return std::pair{bar->getThumb()->getBoundingBox().y, bar->getThumb()->getBoundingBox().top()};
    };
    // Half of the content is in view, so the thumb takes half of the 200 points.
    bar->refresh(50, 100);
    EXPECT_EQ(thumb(), std::pair(100.0f, 200.0f));
    // Scrolling beyond the end stops the thumb at the edge of the track.
    bar->scroll({1, -3});
    EXPECT_EQ(thumb(), std::pair(0.0f, 100.0f));
    bar->scroll({0, 0.75f});
    // The bar passes through a state with nothing to scroll. Afterwards the thumb has shrunk from
    // 100 to 50 points, but its lower edge is still at 75, hence 75 to 125.
    bar->refresh(100, 100);
    bar->refresh(50, 200);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(thumb(), std::pair(75.0f, 125.0f));
    // Refreshing reuses the thumb instead of adding another.
    EXPECT_EQ(bar->getChildren().size(), 1u);
}

TEST_F(Bars, ASliderStopsAtItsAllowedLimitsAndReportsThemExactly) {
    YkSlider* slider = YkSlider::create("bar.png", "bar.png", "thumb.png", kBox, 0, parent);
    slider->setMaximumValue(100);
    slider->setMinimumAllowedValue(20);
    slider->setMaximumAllowedValue(53);
    std::vector<float> sent;
    // Added after the limits are set, so that only the changes made by the touches below are
    // recorded.
    slider->addValueChangedCallback([&] { sent.push_back(slider->getValue()); });

    stage.press({91, 100}); // on the half of the thumb that overhangs
    // The finger may leave the bar's height during a drag; only x counts. The bar runs from 100 to
    // 300 for values 0 to 100, so x = 150 means 25.
    stage.move({150, 10});
    stage.move({390, 100});
    stage.lift({390, 100});
    // The press lies below the allowed 20 and the end beyond the allowed 53, so both are cut to
    // the limit. Lifting the finger reports the value once more.
    EXPECT_THAT(sent, testing::ElementsAre(20, 25, 53, 53));
    // Measured from the slider's left edge: 53 percent of 200.
    EXPECT_FLOAT_EQ(slider->getThumb()->getPositionX(), 106);

    sent.clear();
    // Set from code, the value is held to the maximum of 100 and not to the allowed 53, and it is
    // reported even when it does not change.
    slider->setValue(500);
    slider->setValue(500);
    // One point outside the reach of the overhanging thumb, which begins at 90, so nothing is
    // sent.
    stage.tapAt({89, 100});
    slider->setEnabled(false);
    stage.tapAt({200, 100});
    EXPECT_THAT(sent, testing::ElementsAre(100, 100));
    EXPECT_EQ(slider->getThumb()->getOpacity(), 128);

    // The minimum has to stay below the maximum, so whichever is set pushes the other one away by
    // 1.
    slider->setMinimumValue(100);
    EXPECT_EQ(slider->getMaximumValue(), 101);
    slider->setMaximumValue(0);
    EXPECT_EQ(slider->getMinimumValue(), -1);
}

TEST_F(Bars, ARadioGroupShowsOneSelectedLook) {
    const std::array<Node*, 3> nodes{Node::create(), Node::create(), Node::create()};
    const auto shown = [&] { return std::array{nodes[0]->isVisible(), nodes[1]->isVisible(), nodes[2]->isVisible()}; };
    YkRadioGroup group;
    // The first node of an item is its selected look and the second its plain one, which may be
    // null.
    group.addItem({nodes[0], nodes[1]});
    group.addItem({nodes[2], nullptr});
    // Either look can be passed to select its item: here the plain one is given, and it is hidden
    // in favour of the selected one.
    group.select(nodes[1]);
    EXPECT_EQ(shown(), (std::array{true, false, false}));
    group.select(nodes[2]);
    EXPECT_EQ(shown(), (std::array{false, true, true}));
    group.hideAll();
    EXPECT_EQ(shown(), (std::array{false, false, false}));
}

} // namespace
