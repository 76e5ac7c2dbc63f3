#pragma once
/// The bases of all actions: something that happens to a node over time. Actions.h makes the ready-made ones.

#include "engine/core/Object.h"

class Node;

/// Whether a sum of frame times has reached a span, forgiving what floats lose: ten times 0.01 is 0.1.
inline bool hasReached(double elapsed, float span) {
    return elapsed >= span - 1e-5;
}

/// A subclass reads its start values in `start` and shows its state in `update`. It may be started again after it ends.
class Action : public Object {
public:
    explicit Action(float duration = 0);

    virtual void start(Node* target);
    /// Advances the elapsed time and updates. An action inside another is never stepped, only updated.
    virtual void step(float dt);
    /// Progress runs from 0 to 1, and the last call has exactly 1.
    virtual void update(float progress) = 0;
    virtual void stop() { m_target = nullptr; }
    virtual bool isDone() const;

    /// Null unless the action is under way. Any callback it runs may stop it.
    Node* getTarget() const { return m_target; }
    float getDuration() const { return m_duration; }
    double getElapsed() const { return m_elapsed; }

protected:
    void setElapsed(double seconds) { m_elapsed = seconds; }

private:
    Node* m_target = nullptr;
    float m_duration;
    double m_elapsed = 0; ///< A float would lose frames in a move that lasts hours.
};

/// Takes no time, and does its work once for each start.
class InstantAction : public Action {
public:
    void start(Node* target) override;
    void update(float progress) final;

protected:
    virtual void perform(Node& target) = 0;

private:
    bool m_performed = false;
};

/// Two actions, one after the other; longer sequences nest to the left. No part is skipped, however long the frame.
class Sequence : public Action {
public:
    Sequence(Action* first, Action* second);

    void start(Node* target) override;
    void update(float progress) override;
    void stop() override;

protected:
    static constexpr int kNoPart = -1;

    /// Which part, 0 or 1, this overall progress falls into.
    int partAt(float progress) const { return progress < m_split ? 0 : 1; }

    Ref<Action> m_parts[2];
    float m_split = 0;       ///< The overall progress at which the second part takes over.
    int m_current = kNoPart; ///< The part that was last updated.

private:
    void beginPart(int part);
};
