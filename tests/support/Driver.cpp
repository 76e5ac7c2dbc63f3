/*
 * Turns a description of something on the screen into a point and sends touches there through the
 * director's input, running frames by hand in between. A lookup walks the tree from the running
 * scene, keeps what is visible and not clipped away, matches it by name, tag or pointer, then
 * drops what a touch on its centre would not reach. Gestures build on that point and finish by
 * settling. Found nodes are raw pointers into the live scene, so look them up again once frames
 * have run. Problems end in one function that reports and throws.
 */
#include "support/Driver.h"

#include "engine/audio/Audio.h"
#include "engine/backend/Screenshot.h"
#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/AtlasLabel.h"
#include "engine/widgets/ProgressTimer.h"
#include "engine/widgets/Scale9Sprite.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/TextLabel.h"
#include "yk/ui/YkPopupLayer.h"

#include <gtest/gtest.h>

namespace {

// In microseconds, 1/60 s rounded up: sixty of these frames make 1,000,020.
constexpr Driver::Duration kFrame{16'667};
constexpr Driver::Duration kLongFrame = 300ms;

Director& director() {
    return Director::shared();
}

Point centreOf(const Node* node) {
    return node->getWorldBoundingBox().centre();
}

// Empty for a node that is no label, which is how `texts` leaves such nodes out.
std::string labelText(const Node* node) {
    if (const auto* label = dynamic_cast<const TextLabel*>(node)) return label->getString();
    if (const auto* label = dynamic_cast<const AtlasLabel*>(node)) return label->getString();
    return {};
}

std::string imageName(const Node* node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) return sprite->getImageName();
    if (const auto* panel = dynamic_cast<const Scale9Sprite*>(node)) return panel->getImageName();
    return {};
}

/// The part of a node that neither the window nor an ancestor cuts off.
Rect unclippedPart(const Node* node) {
    // Starts from the window and lets each ancestor's clip narrow the result. A box from x 1100 to
    // 1200 in a window 1136 wide keeps 36 of its 100. The node's own clip rectangle plays no part,
    // since it cuts the children and not the node.
    Rect part = node->getWorldBoundingBox().intersection({Point(), director().getWindowSize()});
    for (const Node* ancestor = node->getParent(); ancestor; ancestor = ancestor->getParent())
        if (const auto clip = ancestor->getClipRect()) part = part.intersection(*clip);
    return part;
}

void collectInView(Node* node, std::vector<Node*>& nodes) {
    if (!node || !node->isVisible()) return;
    // A node out of view does not end the walk, since children may lie outside their parent's box;
    // an invisible one does, with everything below it.
    if (!unclippedPart(node).isEmpty()) nodes.push_back(node);
    for (Node* child : node->getChildren()) collectInView(child, nodes);
}

/// Whether the node puts something of its own on the screen, rather than only holding what does.
bool paints(const Node* node) {
    return node->getOpacity() > 0
           && (dynamic_cast<const Sprite*>(node) || dynamic_cast<const Scale9Sprite*>(node)
               || dynamic_cast<const TextLabel*>(node) || dynamic_cast<const AtlasLabel*>(node)
               || dynamic_cast<const ColorLayer*>(node) || dynamic_cast<const ProgressTimer*>(node));
}

/// In the order of `Node::visit`: the children below zero, the node, then the rest.
void collectInDrawingOrder(Node* node, std::vector<Node*>& nodes) {
    if (!node || !node->isVisible()) return;
    auto child = node->getChildren().begin();
    const auto end = node->getChildren().end();
    // Relies on the children being sorted by z-order, because it stops at the first that is not
    // negative: with -2, -1, 0 and 3, two come before the node and two after.
    for (; child != end && (*child)->getZOrder() < 0; ++child) collectInDrawingOrder(*child, nodes);
    nodes.push_back(node);
    for (; child != end; ++child) collectInDrawingOrder(*child, nodes);
}

// A node counts as within itself.
bool isWithin(const Node* node, const Node* ancestor) {
    for (; node; node = node->getParent())
        if (node == ancestor) return true;
    return false;
}

std::vector<Node*> nodesInView(const std::function<bool(Node*)>& accepts) {
    std::vector<Node*> nodes;
    collectInView(director().getRunningScene(), nodes);
    std::erase_if(nodes, std::not_fn(accepts));
    // Sorts by row from the top down, then from left to right. Rounding puts centres at y 300.2
    // and 299.8 into one row, 300, where x decides; equal places keep their order in the tree.
    std::ranges::stable_sort(nodes, {}, [](const Node* node) {
        const Point centre = centreOf(node);
        return std::pair(-std::lround(centre.y), centre.x);
    });
    return nodes;
}

const Node* popupOf(const Node* node) {
    while (node && !dynamic_cast<const YkPopupLayer*>(node)) node = node->getParent();
    return node;
}

/// The screen that the node belongs to: its popup, or else the layer of the scene that holds it.
const Node* screenOf(const Node* node) {
    if (const Node* popup = popupOf(node)) return popup;
    while (node && node->getParent() && node->getParent()->getParent()) node = node->getParent();
    // The climb ends at a child of the root. The root itself, or null, comes back unchanged.
    return node;
}

/// Whether a touch on the node's middle reaches the screen that the node belongs to. A dialog that the host lays over
/// the scene takes every touch, though it is no popup of the game's.
bool isTappable(const Node* node) {
    // The middle itself must be unclipped, so a row scrolled more than half out of its list is in
    // view but cannot be tapped.
    const Point centre = centreOf(node);
    if (director().isSwitchingScenes() || !unclippedPart(node).contains(centre)) return false;
    // Compares screens and not nodes, so that a label counts when the button around it is what
    // receives the touch.
    return std::ranges::any_of(director().getInput().receiversAt(centre),
                               [&](const Node* receiver) { return screenOf(receiver) == screenOf(node); });
}

std::string describe(const Target& target) {
    if (const auto* name = std::get_if<std::string>(&target.what)) return '"' + *name + '"';
    if (const auto* tag = std::get_if<int>(&target.what)) return "tag " + std::to_string(*tag);
    return "the node";
}

Node* findBelow(Node* node, const std::function<bool(Node*)>& accepts) {
    // Tests a node before its children, going deep first, and does not ask about visibility. A
    // null start is returned without calling `accepts`.
    if (!node || accepts(node)) return node;
    for (Node* child : node->getChildren())
        if (Node* found = findBelow(child, accepts)) return found;
    return nullptr;
}

} // namespace

// The place is applied after any sorting by landmark, so `near(x).nth(1)` is the second nearest
// match.
Target Target::nth(size_t index) const {
    Target target = *this;
    target.place = index;
    return target;
}

Target Target::near(const Target& other) const {
    Target target = *this;
    target.landmark = {other};
    return target;
}

Driver::Driver(Size window) {
    director().setWindowSize(window);
}

// For a `Game` this runs after its own destructor has already ended the director, so ending it a
// second time has to keep working.
Driver::~Driver() {
    director().end();
    director().runFrame(0);
}

// Time

void Driver::runFrame(Duration time) {
    // The clock moves first, so that code run by the frame already reads the new time.
    advanceVirtualClock(time);
    director().runFrame(std::chrono::duration<float>(time).count());
}

void Driver::step(int frames) {
    for (int i = 0; i < frames; ++i) runFrame(kFrame);
}

void Driver::advance(Duration time) {
    // Chosen once for the whole duration: 3 s runs in short frames, while 3.1 s takes ten of 0.3 s
    // and one of 0.1 s.
    const Duration frame = time <= 3s ? kFrame : kLongFrame;
    // The last frame is cut to what is left, so exactly the given time passes: 1300 ms makes 77
    // full frames and one of 16,641 µs. Zero runs no frame.
    for (; time > 0s; time -= frame) runFrame(std::min(frame, time));
}

void Driver::stepUntil(const std::function<bool()>& condition, Duration limit) {
    // The condition is checked before the first step and once more when the limit is used up. The
    // default 30 s allow 1800 steps.
    for (; !condition(); limit -= kFrame) {
        if (limit <= 0s) fail("what the test waits for did not happen");
        step();
    }
}

void Driver::waitFor(const Target& target, Duration limit) {
    // Each look searches the whole scene, so it happens only every sixth frame, about ten times a
    // second.
    for (constexpr int kFramesPerLook = 6; !canTap(target); limit -= kFramesPerLook * kFrame) {
        if (limit <= 0s) fail(describe(target) + " did not come within reach");
        step(kFramesPerLook);
    }
    settle();
}

// Gestures

void Driver::press(Point point, int finger) {
    director().getInput().touchBegan(finger, point);
}

void Driver::move(Point point, int finger) {
    director().getInput().touchMoved(finger, point);
}

void Driver::lift(Point point, int finger) {
    director().getInput().touchEnded(finger, point);
}

void Driver::tap(const Target& target) {
    tapAt(locate(target));
}

void Driver::tapAt(Point point) {
    press(point);
    // Gives the scene one frame in which the finger is down.
    step();
    lift(point);
    settle();
}

void Driver::longPress(const Target& target) {
    // Located once, before the press; the finger stays at this point even if the node moves.
    const Point point = locate(target);
    press(point);
    advance(1300ms);
    lift(point);
    settle();
}

void Driver::dragWithoutSettling(Point from, Point to) {
    constexpr int kMoves = 8;
    constexpr int kFramesAtRest = 12;
    press(from);
    // Eight equal moves with a frame after each: from x 100 to 180 the finger passes 110, 120 and
    // so on, and is at the end before the rest begins.
    for (int i = 1; i <= kMoves; ++i) {
        move(from + (to - from) * (static_cast<float>(i) / kMoves));
        step();
    }
    step(kFramesAtRest);
    lift(to);
}

void Driver::drag(Point from, Point to) {
    dragWithoutSettling(from, to);
    settle();
}

void Driver::drag(const Target& target, Point by) {
    const Point from = locate(target);
    drag(from, from + by);
}

void Driver::scrollTo(const Target& target) {
    if (canTap(target)) return;
    const auto views = nodesInView([](Node* node) { return dynamic_cast<ScrollView*>(node) && isTappable(node); });
    // The references hold the views while the drags run frames, in which the scene may let go of
    // them. The finger goes up, down, left, then right, each direction starting where the last one
    // left the content.
    for (const Ref<Node>& view : std::vector<Ref<Node>>(views.begin(), views.end()))
        for (const Point direction : {Point(0, 1), Point(0, -1), Point(-1, 0), Point(1, 0)})
            if (scrollAlong(view, direction, target)) return;
    fail("no scrolling brings " + describe(target) + " within reach");
}

/// Drags a third of the view at a time, never past the content's end, until the target can be tapped.
bool Driver::scrollAlong(Node* node, Point direction, const Target& target) {
    // The cast is unchecked and relies on `scrollTo` passing only nodes that it has found to be
    // scroll views.
    const auto* view = static_cast<ScrollView*>(node);
    // Only the visible part counts, so that drags start at a point the view shows.
    const Rect box = unclippedPart(view);
    const Point stride(direction.x * box.width / 3, direction.y * box.height / 3);
    constexpr int kMostDrags = 200;
    for (int i = 0; i < kMostDrags && !canTap(target); ++i) {
        const Point before = view->getContentOffset();
        // The stride is cut to what the content has left: with a stride of 100 and 40 to go, the
        // finger moves 40.
        const Point possible = view->clampOffset(before + stride) - before;
        if (possible.length() < 12) break; // less would be a tap
        drag(box.centre(), box.centre() + possible);
        // A view that did not follow the finger will not follow the next drag either, so this
        // direction is given up.
        if ((view->getContentOffset() - before).length() < 1) break;
    }
    return canTap(target);
}

void Driver::type(const std::string& text) {
    TextInput& input = TextInput::shared();
    if (!input.isOpen()) fail("no text input is open");
    // Backspace removes what stands before the cursor. With the cursor elsewhere, the text behind
    // it would remain and the loop below would not end.
    input.press(TextInput::Key::End);
    while (!input.getText().empty()) input.press(TextInput::Key::Backspace);
    input.insert(text);
    input.submit();
    settle();
}

void Driver::back() {
    director().getInput().backKey();
    settle();
}

// Looking

std::vector<Node*> Driver::findAll(const Target& target) const {
    if (const auto* tag = std::get_if<int>(&target.what))
        return nodesInView([&](const Node* node) { return node->getTag() == *tag; });
    // The pointer is only compared, never followed, so a node that has left the scene simply gives
    // no match.
    if (const auto* wanted = std::get_if<Node*>(&target.what))
        return nodesInView([&](const Node* node) { return node == *wanted; });
    const auto& name = std::get<std::string>(target.what);
    if (name.ends_with(".png")) return nodesInView([&](const Node* node) { return imageName(node) == name; });
    // A subclass may turn a key into its text here; the result must then equal the whole label.
    const std::string text = textOf(name);
    return nodesInView([&](const Node* node) { return labelText(node) == text; });
}

Node* Driver::findTappable(const Target& target) const {
    std::vector<Node*> matches = findAll(target);
    std::erase_if(matches, std::not_fn(isTappable));
    for (const Target& landmark : target.landmark) {
        // The landmark must be tappable too, and may have a landmark of its own. Without it there
        // is no match at all, rather than an arbitrary one.
        const Node* mark = findTappable(landmark);
        if (!mark) return nullptr;
        std::ranges::stable_sort(matches, {}, [&](const Node* node) {
            constexpr float kRowsMatterMore = 8;
            const Point apart = centreOf(node) - centreOf(mark);
            // Height counts eightfold, so a button 200 to the side in the same row (200) beats one
            // 30 lower (240).
            return Point(apart.x, apart.y * kRowsMatterMore).length();
        });
    }
    return target.place < matches.size() ? matches[target.place] : nullptr;
}

bool Driver::shows(const Target& target) const {
    // With a place of 2 this needs three matches. The landmark is not looked at.
    return findAll(target).size() > target.place;
}

bool Driver::showsPart(const std::string& text) const {
    return std::ranges::any_of(texts(), [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

bool Driver::canTap(const Target& target) const {
    return findTappable(target) != nullptr;
}

Point Driver::locate(const Target& target) const {
    const Node* node = findTappable(target);
    if (!node) fail(describe(target) + (shows(target) ? " is covered or takes no touch" : " is not in view"));
    return centreOf(node);
}

Point Driver::at(float x, float y) const {
    const Size window = director().getWindowSize();
    return {x * window.width, y * window.height};
}

Node* Driver::findNode(const std::function<bool(Node*)>& accepts) const {
    return findBelow(director().getRunningScene(), accepts);
}

std::vector<std::string> Driver::texts() const {
    std::vector<std::string> texts;
    for (const Node* label : nodesInView([](const Node* node) { return !labelText(node).empty(); }))
        texts.push_back(labelText(label));
    return texts;
}

std::vector<Node*> Driver::drawnOver(const Node* node) const {
    std::vector<Node*> nodes;
    collectInDrawingOrder(director().getRunningScene(), nodes);
    // The node's children from zero up follow it in this list, which is why its own subtree is
    // taken out below. An invisible node, or one under an invisible parent, is not in the list and
    // fails.
    const auto after = std::ranges::find(nodes, node);
    if (after == nodes.end()) fail("the node is not drawn");
    std::vector<Node*> over(after + 1, nodes.end());
    std::erase_if(over, [node](const Node* other) {
        return isWithin(other, node) || !paints(other) || unclippedPart(other).isEmpty();
    });
    return over;
}

std::vector<std::string> Driver::playedSounds() const {
    return Audio::shared().getPlayedEffects();
}

void Driver::screenshot(const std::string& path) const {
    if (!saveScreenshot(path)) fail("cannot save " + path);
}

void Driver::fail(const std::string& problem) const {
    std::string message = problem + "\nIn view:";
    for (const std::string& text : texts()) message += " [" + text + "]";
    // The outcome of saving is ignored, so that a picture that cannot be written does not hide the
    // actual problem.
    if (const char* path = std::getenv("VALDRUNE_FAILURE_PICTURE")) saveScreenshot(path);
    const testing::TestPartResult result(testing::TestPartResult::kFatalFailure, nullptr, -1, message.c_str());
    // GoogleTest takes the exception below as already reported, so without this record the test
    // would stop early and still pass.
    ADD_FAILURE() << message;
    throw testing::AssertionException(result); // GoogleTest's own way out of a test from deep inside it
}
