/*
 * Drives bars and labels by giving them, on each update, a value between two ends, and chains
 * actions so that one can end early. The progress and label actions find their target's interface
 * in `start`; the variants that begin at the present value read it there too, after the base class
 * has set the pointer.
 */
#include "yk/ui/YkActions.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "yk/util/Utils.h"

#include <cmath>

ExtraAction* ExtraAction::create() {
    return makeTemporary<ExtraAction>();
}

YkSequenceStoppable* YkSequenceStoppable::create(const std::vector<Action*>& actions) {
    if (actions.empty()) return nullptr;
    // A sequence needs two parts, so a single action is paired with an empty one.
    YkSequenceStoppable* chain =
        createWithTwoActions(actions[0], actions.size() > 1 ? actions[1] : ExtraAction::create());
    // Three actions a, b, c become ((a, b), c), and each inner pair can itself be stopped.
    for (std::size_t i = 2; i < actions.size(); ++i) chain = createWithTwoActions(chain, actions[i]);
    return chain;
}

YkSequenceStoppable* YkSequenceStoppable::createWithTwoActions(Action* first, Action* second) {
    return makeTemporary<YkSequenceStoppable>(first, second);
}

void YkSequenceStoppable::update(float progress) {
    if (partAt(progress) != m_current || !m_parts[m_current]->isDone()) return Sequence::update(progress);
    // The current part is done early, so the boundary moves to the present progress: from 0.5 to
    // 0.3, say. After the second part nothing is left, and the whole sequence has its time used
    // up.
    m_split = progress;
    if (m_current == 1) setElapsed(getDuration());
}

YkProgressFromTo* YkProgressFromTo::create(float duration, float from, float to) {
    return makeTemporary<YkProgressFromTo>(duration, from, to);
}

void YkProgressFromTo::start(Node* target) {
    Action::start(target);
    m_bar = dynamic_cast<YkProgressTimerExProtocol*>(target);
    verify(m_bar, "a progress action needs a progress bar");
}

void YkProgressFromTo::update(float progress) {
    if (m_bar) m_bar->setPercentage(std::lerp(m_from, m_to, progress));
}

YkProgressTo* YkProgressTo::create(float duration, float to) {
    return makeTemporary<YkProgressTo>(duration, 0.0f, to);
}

void YkProgressTo::start(Node* target) {
    YkProgressFromTo::start(target);
    // A bar at 30 runs on from 30, one at 100 from 0. This replaces the 0 given by `create`.
    if (m_bar) m_from = m_bar->getPercentage() == 100 ? 0 : m_bar->getPercentage();
}

YkActionLabelTimerFromTo* YkActionLabelTimerFromTo::create(float duration, std::int64_t from, std::int64_t to) {
    return makeTemporary<YkActionLabelTimerFromTo>(duration, from, to);
}

YkActionLabelTimerFromTo::YkActionLabelTimerFromTo(float duration, std::int64_t from, std::int64_t to)
    : Action(duration), m_from(from), m_to(to), m_startTime(Utils::currentTimeMillis()) {}

void YkActionLabelTimerFromTo::start(Node* target) {
    Action::start(target);
    m_label = dynamic_cast<YkActionLabelTimerDelegate*>(target);
    verify(m_label, "a label timer needs a number label");
}

void YkActionLabelTimerFromTo::update(float progress) {
    if (!m_label) return;
    // In time mode, 3000 ms into a count of 12 seconds is a share of 0.25, whatever `progress`
    // says. A duration of 0 goes straight to the end instead of dividing by zero.
    const double duration = getDuration();
    double share = progress;
    if (duration <= 0)
        share = 1;
    else if (m_label->isTimeMode())
        share = static_cast<double>(Utils::currentTimeMillis() - m_startTime) / (duration * 1000);

    if (share >= 1) {
        // The end is set as an integer, since a float would turn 16,777,217 into 16,777,216.
        m_label->setNum(m_to);
        setElapsed(duration * share);
        return;
    }
    // The bounds keep what rounding makes of a very large number within the 64 bits.
    constexpr float kLargest = 9.2e18f;
    const float number = std::lerp(static_cast<float>(m_from), static_cast<float>(m_to), static_cast<float>(share));
    m_label->setNum(static_cast<std::int64_t>(std::clamp(number, -kLargest, kLargest)));
}

YkActionLabelTimerTo* YkActionLabelTimerTo::create(float duration, std::int64_t to) {
    return makeTemporary<YkActionLabelTimerTo>(duration, 0, to);
}

void YkActionLabelTimerTo::start(Node* target) {
    YkActionLabelTimerFromTo::start(target);
    // In time mode the clock has run since creation: started 2 seconds late, a count of 10 seconds
    // begins a fifth of the way from this number.
    if (m_label) m_from = m_label->getNum();
}
