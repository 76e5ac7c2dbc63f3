/// What the two kinds of label share: a number shown in one of the text modes, and the repeating countdown.
#pragma once

#include "engine/scene/Callback.h"
#include "yk/ui/YkActions.h"
#include "yk/util/Utils.h"

#include <cstdint>
#include <string>

class YkNumberLabel : public YkActionLabelTimerDelegate {
public:
    /// A label in text mode raises an assertion and keeps its text.
    void setNum(std::int64_t number) override;
    std::int64_t getNum() const override { return m_number; }
    bool isTimeMode() const override;
    YkNumberToStringMode getMode() const { return m_mode; }

    /// From these values on the abbreviating modes write "K" and "M"; 0, as at first, switches a step off.
    /// They take effect at the next `setNum`.
    void setThousandThreshold(std::int64_t threshold) { m_thousandThreshold = threshold; }
    void setMillionThreshold(std::int64_t threshold) { m_millionThreshold = threshold; }
    std::int64_t getThousandThreshold() const { return m_thousandThreshold; }
    std::int64_t getMillionThreshold() const { return m_millionThreshold; }

    /// Counts from `start` down to 0, or up to `period` (milliseconds), and then through whole periods for ever.
    /// `onPeriod` is called with the label once for each period that has passed, those in the background too.
    void runTimeModeLoop(std::int64_t period, std::int64_t start, Callback<Node> onPeriod, bool countUp);

protected:
    YkNumberLabel(Node& self, YkNumberToStringMode mode) : m_self(self), m_mode(mode) {}

    virtual std::string textFor(std::int64_t number) const;

private:
    void runLoopFrom(std::int64_t value);
    void stepLoop(const Action& endedTimer);

    Node& m_self;
    YkNumberToStringMode m_mode;
    std::int64_t m_number = 0;
    std::int64_t m_thousandThreshold = 0;
    std::int64_t m_millionThreshold = 0;

    Callback<Node> m_onPeriod;
    std::int64_t m_loopPeriod = 0;
    bool m_loopCountsUp = false;
};
