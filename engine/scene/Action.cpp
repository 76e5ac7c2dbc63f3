/*
 * Drives timed actions by turning elapsed time into progress, and chains two of them. A start must
 * come before any step, since it sets the target and resets the state.
 */
#include "engine/scene/Action.h"

#include <algorithm>
#include <utility>

Action::Action(float duration) : m_duration(std::max(duration, 0.0f)) {}

void Action::start(Node* target) {
    m_target = target;
    m_elapsed = 0;
}

void Action::step(float dt) {
    m_elapsed += dt;
    // Overshoot is cut to exactly 1.
    update(Action::isDone() ? 1 : static_cast<float>(m_elapsed / m_duration));
}

bool Action::isDone() const {
    return hasReached(m_elapsed, m_duration);
}

void InstantAction::start(Node* target) {
    Action::start(target);
    m_performed = false;
}

void InstantAction::update(float /*progress*/) {
    // The flag is set before performing, so a nested update cannot perform twice.
    if (!std::exchange(m_performed, true)) perform(*getTarget());
}

Sequence::Sequence(Action* first, Action* second)
    : Action(first->getDuration() + second->getDuration()), m_parts{first, second} {}

void Sequence::start(Node* target) {
    Action::start(target);
    // Parts of 1 and 3 seconds split at 0.25, so progress 0.5 puts the second part at 0.25 / 0.75,
    // a third.
    m_split = getDuration() > 0 ? m_parts[0]->getDuration() / getDuration() : 0;
    m_current = kNoPart;
}

void Sequence::update(float progress) {
    if (partAt(progress) == 0) {
        beginPart(0);
        m_parts[0]->update(progress / m_split);
        return;
    }
    if (m_current != 1) {
        // A long step may skip the first part entirely; it is still started and finished.
        beginPart(0);
        m_parts[0]->update(1);
        if (!getTarget()) return; // a callback in the first part has stopped us
        m_parts[0]->stop();
        beginPart(1);
    }
    m_parts[1]->update(m_split < 1 ? (progress - m_split) / (1 - m_split) : 1);
}

void Sequence::stop() {
    if (m_current != kNoPart) m_parts[m_current]->stop();
    Action::stop();
}

void Sequence::beginPart(int part) {
    // Starts a part only on a change, so repeated updates don't restart it.
    if (std::exchange(m_current, part) != part) m_parts[part]->start(getTarget());
}
