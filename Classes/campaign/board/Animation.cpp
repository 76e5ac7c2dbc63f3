/*
 * Builds the small actions and nodes from which the longer effects are put together. Functions
 * that return an action leave it to the caller to run, while after and playOnce start theirs on
 * the node at once.
 */
#include "campaign/board/Animation.h"

#include "engine/core/Text.h"
#include "shell/Frames.h"
#include "shell/Ui.h"
#include "yk/Yk.h"

#include <numbers>

namespace fx {
namespace {

constexpr float kStampScale = 10;

} // namespace

Action* sound(const char* fileName) {
    // The lambda keeps the bare pointer, so the name must outlive the action, as a string literal
    // does.
    return act::call([fileName] {
        if (fileName) Yk::sharedYk()->playSound(fileName);
    });
}

float heading(Point from, Point to) {
    // The minus sign turns the counter-clockwise angle of atan2 around: from (0, 0) to (0, 5)
    // gives -90.
    return -std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi_v<float>;
}

void after(Node* node, float delay, Callback<Node> function) {
    node->runAction(act::sequence({act::delay(delay), act::call(std::move(function))}));
}

void playOnce(Node* node, float delay, std::vector<Action*> steps) {
    node->setVisible(false);
    steps.insert(steps.begin(), {act::delay(delay), act::show()});
    steps.push_back(act::removeSelf());
    node->runAction(act::sequence(steps));
}

Node* addFirstFrame(Node* parent, const char* frames, Point centre, float height) {
    return ui::frameIcon(parent, formatText(frames, 0), centre, height);
}

Node* addGroup(Node* parent, const Rect& bounds) {
    return ui::addPassive<YkNode>(parent, bounds);
}

Action* stampIn(Node* node) {
    // The node is enlarged during this call, not when the action starts, so that scaling by 1/10
    // ends at the scale it had before.
    node->setScale(node->getScale() * kStampScale);
    return act::parallel({act::scaleBy(kStampSeconds, 1 / kStampScale), act::fadeIn(kStampSeconds)});
}

Action* stampOut() {
    return act::parallel({act::scaleBy(kStampSeconds, kStampScale), act::fadeOut(kStampSeconds)});
}

} // namespace fx
