/*
 * Turns world bounding boxes into fractions of a reference node, so that a layout check does not
 * depend on the window's size, and compares such fractions with the numbers a test gives.
 */
#include "support/Measure.h"

#include "engine/widgets/TextLabel.h"
#include "yk/ui/YkLabelTTF.h"

#include <gtest/gtest.h>

#include <cmath>

namespace measure {
namespace {

/// Differences between layouts that a player can see are a hundredth of a popup or more.
constexpr float kTolerance = 0.002f;

} // namespace

Rect within(const Node* node, const Node* reference) {
    const Rect box = node->getWorldBoundingBox();
    const Rect frame = reference->getWorldBoundingBox();
    // With a frame that starts at x 100 and is 400 wide, a box centred on x 300 gives 0.5.
    return {(box.centre().x - frame.x) / frame.width, (box.centre().y - frame.y) / frame.height,
            box.width / frame.width, box.height / frame.height};
}

float fromLeft(const Node* node, const Node* reference) {
    return (node->getWorldBoundingBox().x - reference->getWorldBoundingBox().x)
           / reference->getWorldBoundingBox().width;
}

float fromRight(const Node* node, const Node* reference) {
    return (reference->getWorldBoundingBox().right() - node->getWorldBoundingBox().right())
           / reference->getWorldBoundingBox().width;
}

float font(const TextLabel* label, const Node* reference) {
    const Transform toWorld = label->getTransformToWorld();
    // The length of the transformed vertical axis is the label's vertical scale, and a rotation
    // does not change it.
    const float scale = std::hypot(toWorld.c, toWorld.d);
    return label->getFontSize() * scale / YkLabelTTF::s_scaleFactor / reference->getWorldBoundingBox().height;
}

void expect(const std::vector<Rule>& rules) {
    // EXPECT rather than ASSERT, so one broken rule does not hide those after it.
    for (const Rule& rule : rules) EXPECT_NEAR(rule.measured, rule.expected, kTolerance) << rule.says;
}

} // namespace measure
