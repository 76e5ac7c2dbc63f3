/*
 * Builds the actions from a few parts: a tween pairs a function that reads a start value with one
 * that shows a moment of the change, while a wrapper or a parallel drives other actions by calling
 * their `update` with a progress of its own. Start values are taken in `start`, so `start` has to
 * come before `update`, and once more for each new round. A null target means stopped, and the
 * loops check it because a callback inside a part may stop the whole. The factories in `act` pass
 * parts through `asPart`, which keeps endless actions out of arithmetic on durations.
 */
#include "engine/scene/Actions.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

/// An action that drives one other.
class Wrapper : public Action {
public:
    Wrapper(Action* inner, float duration) : Action(duration), m_inner(inner) {}

    void start(Node* target) override {
        Action::start(target);
        m_inner->start(target);
    }
    void stop() override {
        m_inner->stop();
        Action::stop();
    }

protected:
    // The fresh start makes a tween read its start value again, so a `moveBy` of 10 repeated three
    // times ends 30 away instead of replaying the first move.
    void restartInner() {
        m_inner->stop();
        m_inner->start(getTarget());
    }

    Ref<Action> m_inner;
};

// Turns overall progress into rounds: with 4 times, a progress of 0.6 is 2.4 rounds, so two rounds
// are finished and the third is shown at 0.4.
class Repeat final : public Wrapper {
public:
    Repeat(Action* inner, int times) : Wrapper(inner, inner->getDuration() * times), m_times(times) {}

    void start(Node* target) override {
        Wrapper::start(target);
        m_finished = 0;
    }
    void update(float progress) override {
        const double rounds = double{progress} * m_times;
        // A long frame may pass several rounds. Each still gets its closing 1, so that no callback
        // or end position is lost.
        while (m_finished + 1 <= rounds) {
            m_inner->update(1);
            // After the last round the inner action is left in its end state, as a restart could
            // show its beginning again. Without a target, a callback has stopped this action, and
            // a restart would hand a null node to the inner one.
            if (++m_finished == m_times || !getTarget()) return;
            restartInner();
        }
        // With zero times neither the loop nor this line runs, so the inner action is started but
        // never updated.
        if (m_finished < m_times) m_inner->update(static_cast<float>(rounds - m_finished));
    }

private:
    int m_times;
    int m_finished = 0;
};

// An infinite duration has no usable progress, so this one steps the inner action by time and
// leaves `update` empty.
class Forever final : public Wrapper {
public:
    explicit Forever(Action* inner) : Wrapper(inner, std::numeric_limits<float>::infinity()) {}

    void step(float dt) override {
        m_inner->step(dt);
        while (getTarget() && m_inner->isDone()) {
            // Time beyond the end goes into the next round: an inner action of 0.5 s that stands
            // at 0.6 begins again with 0.1. The maximum is needed because `hasReached` may report
            // the end a hair early, which would make the leftover negative.
            const double leftover = std::max(m_inner->getElapsed() - m_inner->getDuration(), 0.0);
            restartInner();
            if (m_inner->isDone()) return; // it takes no time: one round a frame
            m_inner->step(static_cast<float>(leftover));
        }
    }
    void update(float /*progress*/) override {}
};

// Slow at both ends: progress 0.25 becomes about 0.15, 0.5 stays 0.5, and 1 gives exactly 1, as
// the last update must.
class EaseSineInOut final : public Wrapper {
public:
    explicit EaseSineInOut(Action* inner) : Wrapper(inner, inner->getDuration()) {}

    void update(float progress) override {
        m_inner->update(static_cast<float>((1 - std::cos(std::numbers::pi * progress)) / 2));
    }
};

// Gives each part its own progress from the shared elapsed time. With parts of 1 s and 4 s, an
// overall progress of 0.25 is 1 s: the first part ends and the second is shown at 0.25.
class Parallel final : public Action {
public:
    Parallel(const std::vector<Action*>& parts, float duration)
        : Action(duration), m_parts(parts.begin(), parts.end()) {}

    void start(Node* target) override {
        Action::start(target);
        for (Action* part : m_parts) part->start(target);
    }
    void update(float progress) override {
        for (Action* part : m_parts) {
            // A part without a target has already ended, or a callback of an earlier part has just
            // stopped them all.
            if (!part->getTarget()) continue;
            const double elapsed = double{progress} * getDuration();
            const bool ends = hasReached(elapsed, part->getDuration());
            // A part of no length counts as ended from the first update, which also keeps the
            // division away from zero.
            part->update(ends ? 1 : static_cast<float>(elapsed / part->getDuration()));
            if (ends) part->stop();
        }
    }
    void stop() override {
        for (Action* part : m_parts) {
            if (part->getTarget()) part->stop();
        }
        Action::stop();
    }

private:
    std::vector<Ref<Action>> m_parts;
};

// Within a repeat it is started anew for each round, so the function runs once a round.
class Call final : public InstantAction {
public:
    explicit Call(Callback<Node> function) : m_function(std::move(function)) {}

private:
    void perform(Node& target) override { m_function(&target); }

    Callback<Node> m_function;
};

/// `read(node)` takes the start value at each start; `apply(node, from, progress)` shows a moment of the change.
template <class Read, class Apply>
class Tween final : public Action {
public:
    Tween(float duration, Read read, Apply apply) : Action(duration), m_read(read), m_apply(apply) {}

    void start(Node* target) override {
        Action::start(target);
        // Read now and not when the action is built, so a move later in a sequence sets out from
        // where the earlier ones left the node. `std::invoke` accepts a getter such as
        // `&Node::getPosition` as well as a lambda.
        m_from = std::invoke(m_read, *target);
    }
    // Needs a target, so it may be called only between `start` and `stop`.
    void update(float progress) override { m_apply(*getTarget(), m_from, progress); }

private:
    Read m_read;
    Apply m_apply;
    std::invoke_result_t<Read, Node&> m_from{};
};

template <class Read, class Apply>
Action* tween(float duration, Read read, Apply apply) {
    return makeTemporary<Tween<Read, Apply>>(duration, read, apply);
}

/// For a change that does not depend on the node's state: `apply(node, progress)`.
template <class Apply>
Action* tween(float duration, Apply apply) {
    // The constant 0 fills the place of the start value, so that the same template serves both
    // kinds.
    return tween(
        duration, [](Node&) { return 0; }, [apply](Node& node, int, float t) { apply(node, t); });
}

Point scalesOf(const Node& node) {
    return {node.getScaleX(), node.getScaleY()};
}

// `std::lerp` gives exactly `to` at 1, so a finished move leaves no rounding error behind.
Point mix(const Point& from, const Point& to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

// The difference is an int and may be negative: 200 to 100 at 0.5 is 150. Rounding makes 0 to 255
// at 0.5 come to 128. Progress must stay within 0 and 1, or the result may not fit a byte.
std::uint8_t mix(std::uint8_t from, std::uint8_t to, float t) {
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
}

/// A parabola for each jump, on the ground again at the end of each.
Point jumpLift(float height, int jumps, float t) {
    // With two jumps, 0.25 is phase 0.5 and the full height; at 1 the remainder is 0, so the node
    // lands exactly.
    const float phase = std::fmod(t * jumps, 1.0f);
    return {0, height * 4 * phase * (1 - phase)};
}

/// An action that cannot be part of another is reported, and a pause of no length stands in for it.
Action* asPart(Action* action) {
    const bool isUsable = action && std::isfinite(action->getDuration());
    return verify(isUsable, "a part of an action is null or endless") ? action : act::delay(0);
}

} // namespace

namespace act {

// Three actions a, b, c become ((a, b), c). A single action is returned without a sequence around
// it, and an empty list gives a pause of no length.
Action* sequence(const std::vector<Action*>& actions) {
    Action* chain = nullptr;
    for (Action* action : actions) chain = chain ? makeTemporary<Sequence>(chain, asPart(action)) : asPart(action);
    return chain ? chain : delay(0);
}

Action* parallel(const std::vector<Action*>& actions) {
    std::vector<Action*> parts;
    float longest = 0;
    for (Action* action : actions) longest = std::max(longest, parts.emplace_back(asPart(action))->getDuration());
    return makeTemporary<Parallel>(parts, longest);
}

Action* repeat(Action* action, int times) {
    // A negative count is treated as zero, which keeps the duration from going below zero.
    return makeTemporary<Repeat>(asPart(action), std::max(times, 0));
}

Action* forever(Action* action) {
    return makeTemporary<Forever>(asPart(action));
}

Action* easeSineInOut(Action* action) {
    return makeTemporary<EaseSineInOut>(asPart(action));
}

Action* delay(float duration) {
    return tween(duration, [](Node&, float) {});
}

Action* call(Callback<Node> function) {
    return makeTemporary<Call>(std::move(function));
}

Action* show() {
    return call([](Node* node) { node->setVisible(true); });
}

Action* hide() {
    return call([](Node* node) { node->setVisible(false); });
}

Action* place(const Point& position) {
    return call([position](Node* node) { node->setPosition(position); });
}

// `removeChild` keeps the node for the frame, so it outlives the callback that takes it out of the
// tree.
Action* removeSelf() {
    return call([](Node* node) { node->removeFromParent(); });
}

Action* moveTo(float duration, const Point& position) {
    return tween(duration, &Node::getPosition,
                 [position](Node& node, Point from, float t) { node.setPosition(mix(from, position, t)); });
}

Action* moveBy(float duration, const Point& distance) {
    // Set from the start value and not added up frame by frame, so rounding errors do not pile up.
    // Two moves of one node at the same time therefore do not add up: the one updated last wins.
    return tween(duration, &Node::getPosition,
                 [distance](Node& node, Point from, float t) { node.setPosition(from + distance * t); });
}

Action* jumpTo(float duration, const Point& position, float height, int jumps) {
    return tween(duration, &Node::getPosition, [=](Node& node, Point from, float t) {
        node.setPosition(mix(from, position, t) + jumpLift(height, jumps, t));
    });
}

Action* scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

Action* scaleTo(float duration, float scaleX, float scaleY) {
    return tween(duration, scalesOf, [=](Node& node, Point from, float t) {
        node.setScale(std::lerp(from.x, scaleX, t), std::lerp(from.y, scaleY, t));
    });
}

Action* scaleBy(float duration, float factor) {
    return scaleBy(duration, factor, factor);
}

Action* scaleBy(float duration, float factorX, float factorY) {
    return tween(duration, scalesOf, [=](Node& node, Point from, float t) {
        // A node at scale 3 with factor 2 shows 4.5 halfway and 6 at the end.
        node.setScale(from.x * std::lerp(1.0f, factorX, t), from.y * std::lerp(1.0f, factorY, t));
    });
}

Action* rotateTo(float duration, float angle) {
    return tween(duration, &Node::getRotation, [angle](Node& node, float from, float t) {
        // The remainder lies between -180 and 180. From 350 to 10 it is 20, so the turn runs from
        // -10, which looks like 350, up to exactly 10.
        node.setRotation(angle - std::remainder(angle - from, 360.0f) * (1 - t));
    });
}

Action* rotateBy(float duration, float angle) {
    // Whole turns are dropped at each start, or an endless spin would run out of precision.
    const auto startAngle = [](Node& node) { return std::fmod(node.getRotation(), 360.0f); };
    return tween(duration, startAngle,
                 [angle](Node& node, float from, float t) { node.setRotation(from + angle * t); });
}

Action* turn(float duration, float startAngle, float deltaAngle) {
    return tween(duration, [=](Node& node, float t) { node.setTurn(startAngle + deltaAngle * t); });
}

Action* tintTo(float duration, const Color& color) {
    return tween(duration, &Node::getColor, [color](Node& node, Color from, float t) {
        node.setColor({mix(from.r, color.r, t), mix(from.g, color.g, t), mix(from.b, color.b, t)});
    });
}

Action* fadeIn(float duration) {
    return tween(duration, [](Node& node, float t) { node.setOpacity(mix(0, 255, t)); });
}

Action* fadeOut(float duration) {
    return tween(duration, [](Node& node, float t) { node.setOpacity(mix(255, 0, t)); });
}

} // namespace act
