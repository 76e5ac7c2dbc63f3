/// The framework's own actions: counters that can run by the wall clock, bar animations, and a sequence for both.
#pragma once

#include "engine/scene/Action.h"

#include <cstdint>
#include <string>
#include <vector>

/// A node that the progress actions can drive.
class YkProgressTimerExProtocol {
public:
    virtual ~YkProgressTimerExProtocol() = default;
    virtual float getPercentage() const = 0;
    virtual void setPercentage(float percentage) = 0;
};

/// A node that the label timers can drive.
class YkActionLabelTimerDelegate {
public:
    virtual ~YkActionLabelTimerDelegate() = default;
    virtual void setNum(std::int64_t number) = 0;
    virtual std::int64_t getNum() const = 0;
    virtual void setString(const std::string& text) = 0;
    /// Whether the number is a time in milliseconds.
    virtual bool isTimeMode() const = 0;
};

/// Does nothing and takes no time.
class ExtraAction final : public Action {
public:
    static ExtraAction* create();
    void update(float /*progress*/) override {}
};

/// A sequence that moves on as soon as its current action says that it is done, even before its time.
class YkSequenceStoppable final : public Sequence {
public:
    /// Null for an empty list.
    static YkSequenceStoppable* create(const std::vector<Action*>& actions);
    static YkSequenceStoppable* createWithTwoActions(Action* first, Action* second);

    using Sequence::Sequence;
    void update(float progress) override;
};

class YkProgressFromTo : public Action {
public:
    static YkProgressFromTo* create(float duration, float from, float to);

    YkProgressFromTo(float duration, float from, float to) : Action(duration), m_from(from), m_to(to) {}
    YkProgressFromTo* reverse() const { return create(getDuration(), m_to, m_from); }

    void start(Node* target) override;
    void update(float progress) override;

protected:
    YkProgressTimerExProtocol* m_bar = nullptr;
    float m_from;
    float m_to;
};

/// Starts from the bar's percentage, except that a full bar fills again from empty.
class YkProgressTo final : public YkProgressFromTo {
public:
    static YkProgressTo* create(float duration, float to);

    using YkProgressFromTo::YkProgressFromTo;
    void start(Node* target) override;
};

/// Counts a label's number. In a time mode it follows the wall clock from the moment of its creation, so that a
/// countdown stays right through a pause or the background; in any other mode it follows the engine's time.
class YkActionLabelTimerFromTo : public Action {
public:
    static YkActionLabelTimerFromTo* create(float duration, std::int64_t from, std::int64_t to);

    YkActionLabelTimerFromTo(float duration, std::int64_t from, std::int64_t to);

    std::int64_t getStartTime() const { return m_startTime; }
    void setStartTime(std::int64_t millis) { m_startTime = millis; }

    void start(Node* target) override;
    void update(float progress) override;

protected:
    YkActionLabelTimerDelegate* m_label = nullptr;
    std::int64_t m_from;

private:
    std::int64_t m_to;
    std::int64_t m_startTime;
};

/// Starts from the number that the label has when the action starts.
class YkActionLabelTimerTo final : public YkActionLabelTimerFromTo {
public:
    static YkActionLabelTimerTo* create(float duration, std::int64_t to);

    using YkActionLabelTimerFromTo::YkActionLabelTimerFromTo;
    void start(Node* target) override;
};
