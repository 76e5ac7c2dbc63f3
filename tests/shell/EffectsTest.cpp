/*
 * Runs picture effects on a stage whose time moves only when a test advances it, then reads the
 * position, size or number of the child pictures. An effect's pictures are its children, and the
 * single-picture ones are read through the first child.
 */
#include "shell/effects/GfxEffect.h"
#include "support/Pictures.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

namespace {

// Fractions of the parent: on the 1000 by 500 stage the centre is (250, 250) and the height 100.
constexpr Rect kBounds{0.25f, 0.5f, 0.2f, 0.2f};

class Effects : public testing::Test {
protected:
    Effects() { pictures::load("spark.png", 8, 8); }

    static Node* pictureOf(const Node* effect) { return effect->getChildren().at(0); }

    Stage m_stage{{1000, 500}};
};

TEST_F(Effects, AShiftGlidesToAPointOfItsParentAndBack) {
    const Node* picture =
        pictureOf(GfxEffectShift::create("spark.png", {0.8f, 0.2f}, 1, false, kBounds, m_stage.layer()));
    // The target is (0.8 × 1000, 0.2 × 500) = (800, 100). One leg lasts a second, so each advance
    // ends at a turning point.
    for (const Point expected : {Point(800, 100), Point(250, 250), Point(800, 100)}) {
        m_stage.advance(1s);
        EXPECT_NEAR(picture->getWorldBoundingBox().centre().x, expected.x, 3);
        EXPECT_NEAR(picture->getWorldBoundingBox().centre().y, expected.y, 3);
    }
}

TEST_F(Effects, StarsAndSparksNeitherPileUpNorDrift) {
    const Node* flame = GfxEffectSmallFlame::create("spark.png", {}, 0.1f, 20, 1, 0.5f, kBounds, m_stage.layer());
    const Node* shine =
        GfxEffectStarShine::create("spark.png", {}, 0.3f, 1, {1, 0.2f, 0.2f, 0.2f}, kBounds, m_stage.layer());
    m_stage.advance(60s);

    const Point place = pictureOf(shine)->getPosition();
    float tallest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        m_stage.step();
        tallest = std::max(tallest, pictureOf(shine)->getBoundingBox().height);
        ASSERT_EQ(flame->getChildren().size(), 20u);
    }
    // The full size is 0.3 of the bounds' height of 100.
    EXPECT_NEAR(tallest, 30, 0.1);
    EXPECT_NE(pictureOf(shine)->getPosition(), place);
}

TEST_F(Effects, NumbersAndFormatsThatMakeNoSenseHangNothing) {
    for (const int frames : {-1, 0, 1}) {
        // The name holds conversions that have no matching arguments, so it must not reach printf
        // as it stands.
        GfxEffectAnimation::create("%s%n_%d.png", frames, 0, 0, true, true, kBounds, m_stage.layer());
    }
    GfxEffectFade::create("absent.png", {}, kBounds, m_stage.layer());
    GfxEffectRotate::create("spark.png", 0, kBounds, m_stage.layer());
    GfxEffectStarShine::create("spark.png", {}, 0.3f, 2, {}, kBounds, m_stage.layer());
    const Node* flame = GfxEffectSmallFlame::create("spark.png", {}, 0.1f, 2, 0, 0, kBounds, m_stage.layer());
    m_stage.advance(1s);
    EXPECT_EQ(flame->getChildren().size(), 2u);
}

} // namespace
