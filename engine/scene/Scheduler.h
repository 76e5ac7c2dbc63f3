#pragma once
/// Engine time: each node keeps its actions and timers in an Agenda, and the Scheduler advances those on stage.

#include "engine/core/Object.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class Action;
class Node;

/// A member function of a node that a timer calls. It is also the timer's key.
class TimerMethod {
public:
    template <class Owner>
    TimerMethod(void (Owner::*method)()) : m_plain(static_cast<Plain>(method)) {}
    template <class Owner>
    TimerMethod(void (Owner::*method)(float)) : m_timed(static_cast<Timed>(method)) {}

    bool operator==(const TimerMethod&) const = default;
    void call(Node& node, float elapsed) const;

private:
    using Plain = void (Node::*)();
    using Timed = void (Node::*)(float);

    Plain m_plain = nullptr;
    Timed m_timed = nullptr;
};

/// One node's actions and timers. Their callbacks may start and stop any of them, and remove any node.
class Agenda {
public:
    explicit Agenda(Node& node);
    ~Agenda();
    Agenda(const Agenda&) = delete;
    Agenda& operator=(const Agenda&) = delete;

    void runAction(Action* action);
    void stopAction(Action* action);
    void stopAllActions();
    int getActionCount() const;

    void schedule(TimerMethod method, float interval, bool repeats);
    void unschedule(TimerMethod method);
    void unscheduleAll();
    bool isScheduled(TimerMethod method) const;

    void setPaused(bool paused);
    bool isPaused() const { return m_paused; }
    /// Joins or leaves the scheduler, after a change to the agenda or to whether its node is on stage.
    void updateMembership();

private:
    friend class Scheduler;
    struct RunningAction;
    struct Timer;
    static constexpr std::size_t kNoSlot = SIZE_MAX;

    bool isAdvancing() const { return m_slot != kNoSlot; }
    void stepActions(float dt, std::uint64_t frame);
    void stepTimers(float dt, std::uint64_t frame);
    void dropStopped();

    Node& m_node;
    std::vector<RunningAction> m_actions;
    std::vector<Timer> m_timers;
    std::size_t m_slot = kNoSlot;
    bool m_paused = false;
    bool m_stepping = false;
};

/// Advances the agendas in the order in which they became active, so that a seeded run repeats.
class Scheduler {
public:
    /// All actions, then all timers. What is started meanwhile waits for the next call.
    void update(float dt);
    /// Whether no action or timer is waiting for time to pass.
    bool isIdle() const;

private:
    friend class Agenda;

    void add(Agenda& agenda);
    void remove(Agenda& agenda);
    void closeGaps();

    std::vector<Agenda*> m_agendas; ///< Null where one has left since the last update.
    std::uint64_t m_frame = 0;
};
