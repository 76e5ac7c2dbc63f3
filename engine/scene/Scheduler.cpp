/*
 * Runs the actions and timers of nodes frame by frame. An agenda holds one node's entries and
 * joins the scheduler's list only when its node is on stage, it is not paused and it has entries;
 * updateMembership decides this after a change. Scheduler::update steps the actions of the listed
 * agendas, and after them the timers. Callbacks may change both lists meanwhile, so removals leave
 * marks or nulls, which are cleared once no loop depends on the indices.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace {

Scheduler& scheduler() {
    return Director::shared().getScheduler();
}

} // namespace

void TimerMethod::call(Node& node, float elapsed) const {
    if (m_plain) {
        (node.*m_plain)();
    } else {
        (node.*m_timed)(elapsed);
    }
}

// While an agenda is being stepped, what is stopped keeps its place and is only marked, so that indices stay valid.

struct Agenda::RunningAction {
    Ref<Action> action; ///< Null once stopped.
    std::uint64_t startFrame;
};

struct Agenda::Timer {
    TimerMethod method;
    float interval;
    bool repeats;
    std::uint64_t startFrame;
    double waited = 0; ///< Carries over what a late call was late by, so that ticks do not drift.
    float sinceLastCall = 0;
    bool stopped = false;
};

Agenda::Agenda(Node& node) : m_node(node) {}

Agenda::~Agenda() {
    // The scheduler holds a raw pointer to the agenda, which has to go before the memory does.
    if (isAdvancing()) scheduler().remove(*this);
}

void Agenda::runAction(Action* action) {
    stopAction(action);
    m_actions.push_back({action, scheduler().m_frame});
    action->start(&m_node);
    updateMembership();
}

void Agenda::stopAction(Action* action) {
    for (RunningAction& running : m_actions) {
        if (action && running.action == action) std::exchange(running.action, nullptr)->stop();
    }
    dropStopped();
}

void Agenda::stopAllActions() {
    for (RunningAction& running : m_actions) {
        if (running.action) std::exchange(running.action, nullptr)->stop();
    }
    dropStopped();
}

int Agenda::getActionCount() const {
    const auto isRunning = [](const RunningAction& running) { return running.action != nullptr; };
    return static_cast<int>(std::count_if(m_actions.begin(), m_actions.end(), isRunning));
}

void Agenda::schedule(TimerMethod method, float interval, bool repeats) {
    for (Timer& timer : m_timers) {
        // A stopped timer may still be in the list during a step. Passing over it lets a one-shot
        // callback schedule its own method again as a new entry. A live timer keeps its waited
        // time and its repeats flag.
        if (timer.stopped || timer.method != method) continue;
        timer.interval = interval;
        return;
    }
    m_timers.push_back({method, interval, repeats, scheduler().m_frame});
    updateMembership();
}

void Agenda::unschedule(TimerMethod method) {
    for (Timer& timer : m_timers) timer.stopped |= timer.method == method;
    dropStopped();
}

void Agenda::unscheduleAll() {
    for (Timer& timer : m_timers) timer.stopped = true;
    dropStopped();
}

bool Agenda::isScheduled(TimerMethod method) const {
    const auto matches = [&](const Timer& timer) { return !timer.stopped && timer.method == method; };
    return std::any_of(m_timers.begin(), m_timers.end(), matches);
}

void Agenda::setPaused(bool paused) {
    m_paused = paused;
    updateMembership();
}

void Agenda::updateMembership() {
    const bool shouldAdvance = m_node.isRunning() && !m_paused && !(m_actions.empty() && m_timers.empty());
    if (shouldAdvance == isAdvancing()) return;
    if (shouldAdvance) {
        scheduler().add(*this);
    } else {
        scheduler().remove(*this);
    }
}

void Agenda::stepActions(float dt, std::uint64_t frame) {
    m_stepping = true;
    // The size is read anew on each pass because a step may append entries; those carry the
    // current frame and are skipped. The loop ends early when a callback pauses the node.
    for (std::size_t i = 0; i < m_actions.size() && isAdvancing(); ++i) {
        const Ref<Action> action = m_actions[i].action;
        if (!action || m_actions[i].startFrame == frame) continue;
        action->step(dt);
        // The step may itself have stopped the action; its entry is then null, and stop() is not
        // called again.
        if (m_actions[i].action && action->isDone()) std::exchange(m_actions[i].action, nullptr)->stop();
    }
    m_stepping = false;
    dropStopped();
}

void Agenda::stepTimers(float dt, std::uint64_t frame) {
    m_stepping = true;
    for (std::size_t i = 0; i < m_timers.size() && isAdvancing(); ++i) {
        Timer& timer = m_timers[i];
        if (timer.stopped || timer.startFrame == frame) continue;
        timer.waited += dt;
        timer.sinceLastCall += dt;
        if (!hasReached(timer.waited, timer.interval)) continue;

        const double late = std::max(timer.waited - timer.interval, 0.0);
        // Whole intervals that were missed are dropped, not made up: with an interval of 0.5 and
        // 1.2 waited, late is 0.7 and 0.2 carries over, after one call. An interval of 0 must not
        // reach fmod, which would give NaN.
        timer.waited = timer.interval > 0 ? std::fmod(late, timer.interval) : 0;
        timer.stopped = !timer.repeats;
        const TimerMethod method = timer.method; // the call may move the timers
        method.call(m_node, std::exchange(timer.sinceLastCall, 0.0f));
    }
    m_stepping = false;
    dropStopped();
}

void Agenda::dropStopped() {
    if (m_stepping) return;
    std::erase_if(m_actions, [](const RunningAction& running) { return !running.action; });
    std::erase_if(m_timers, [](const Timer& timer) { return timer.stopped; });
    updateMembership();
}

// No node dies during an update: one on stage has a parent, and one that is removed lives to the end of the frame.
void Scheduler::update(float dt) {
    // Counting up first separates what was started before this call, which carries a smaller
    // number and runs now, from what callbacks start during it.
    ++m_frame;
    closeGaps();
    // Agendas that join during the update land beyond count and wait for the next one, even one
    // that left and came back.
    const std::size_t count = m_agendas.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Agenda* agenda = m_agendas[i]; agenda && !agenda->m_actions.empty()) agenda->stepActions(dt, m_frame);
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (Agenda* agenda = m_agendas[i]; agenda && !agenda->m_timers.empty()) agenda->stepTimers(dt, m_frame);
    }
}

bool Scheduler::isIdle() const {
    return std::none_of(m_agendas.begin(), m_agendas.end(), [](const Agenda* agenda) { return agenda != nullptr; });
}

void Scheduler::add(Agenda& agenda) {
    agenda.m_slot = m_agendas.size();
    m_agendas.push_back(&agenda);
}

void Scheduler::remove(Agenda& agenda) {
    // Nulling the slot instead of erasing it keeps the other agendas' slots right and lets the
    // loops in update go on by index.
    m_agendas[agenda.m_slot] = nullptr;
    agenda.m_slot = Agenda::kNoSlot;
}

void Scheduler::closeGaps() {
    if (std::erase(m_agendas, nullptr) == 0) return;
    for (std::size_t i = 0; i < m_agendas.size(); ++i) m_agendas[i]->m_slot = i;
}
