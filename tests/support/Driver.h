#pragma once

#include "engine/scene/Node.h"

#include <chrono>
#include <functional>
#include <string>
#include <variant>
#include <vector>

using namespace std::chrono_literals;

/// Something on the screen: a text (or a text's key), an image or frame name ending in ".png", a tag, or a node.
struct Target {
    Target(const char* name) : what(std::string(name)) {}
    Target(std::string name) : what(std::move(name)) {}
    Target(int tag) : what(tag) {}
    Target(Node* node) : what(node) {}

    /// Of several matches, the one at this place in reading order, counted from 0.
    Target nth(size_t place) const;
    /// Of several matches, the one nearest to another target: the "use" in the row that says "Gold chest".
    Target near(const Target& landmark) const;

    std::variant<std::string, int, Node*> what;
    size_t place = 0;
    std::vector<Target> landmark; ///< none or one
};

/// Plays the director's scene as a player would, without a display and on the virtual clock.
///
/// Every touch goes through the real dispatcher. What a player could not do, such as tapping something that is hidden
/// or covered, fails the test and ends it, with a list of what was on the screen.
class Driver {
public:
    using Duration = std::chrono::microseconds;

    explicit Driver(Size window = {1136, 640});
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    /// Ends the director.
    virtual ~Driver();

    // Time

    /// Frames of 1/60 s.
    void step(int frames = 1);
    /// Up to three seconds pass at 60 frames a second, more than that in frames of 0.3 s.
    void advance(Duration time);
    /// Steps until the condition holds, and fails if it has not within the limit.
    void stepUntil(const std::function<bool()>& condition, Duration limit = 30s);
    /// Steps until a player could tap the target.
    void waitFor(const Target& target, Duration limit = 30s);
    /// Lets what the last input has started come to rest. Each of the gestures below ends with it.
    virtual void settle() { step(); }

    // Gestures

    void tap(const Target& target);
    void tapAt(Point point);
    void longPress(const Target& target);
    /// Comes to a halt before it lifts, so nothing glides on.
    void drag(Point from, Point to);
    void drag(const Target& target, Point by);
    /// Drags the scroll views that can be reached until the target can be tapped.
    void scrollTo(const Target& target);
    /// Replaces the text of the open input and presses return.
    void type(const std::string& text);
    void back();

    // Single events, for what the gestures do not cover. No time passes.

    void press(Point point, int finger = 0);
    void move(Point point, int finger = 0);
    void lift(Point point, int finger = 0);

    // Looking

    /// Whether the target is in view, covered by a popup or not. A text must match a whole label.
    bool shows(const Target& target) const;
    /// Whether some label in view contains the text.
    bool showsPart(const std::string& text) const;
    bool canTap(const Target& target) const;
    /// The matches in view, in reading order.
    std::vector<Node*> findAll(const Target& target) const;
    /// The first node of a class in the scene, visible or not; null if there is none.
    template <class T>
    T* find() const {
        return static_cast<T*>(findNode([](Node* node) { return dynamic_cast<T*>(node) != nullptr; }));
    }
    /// The centre of a target that can be tapped.
    Point locate(const Target& target) const;
    /// A point given in fractions of the window.
    Point at(float x, float y) const;

    /// The texts in view, in reading order.
    std::vector<std::string> texts() const;
    /// What is drawn in view after the node and is not part of it: pictures, texts and fills, in drawing order.
    std::vector<Node*> drawnOver(const Node* node) const;
    std::vector<std::string> playedSounds() const;
    void screenshot(const std::string& path) const;

protected:
    /// One frame, with the wall clock moved by as much.
    virtual void runFrame(Duration time);
    /// The text that a key stands for, or the name itself if it is no key.
    virtual std::string textOf(const std::string& name) const { return name; }

    Node* findNode(const std::function<bool(Node*)>& accepts) const;
    /// Ends the test.
    [[noreturn]] void fail(const std::string& problem) const;

private:
    Node* findTappable(const Target& target) const;
    bool scrollAlong(Node* view, Point direction, const Target& target);
    void dragWithoutSettling(Point from, Point to);
};
