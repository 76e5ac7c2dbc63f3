#include "yk/ui/YkNumberLabel.h"

#include "engine/core/Log.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

void YkNumberLabel::setNum(std::int64_t number) {
    m_number = number;
    if (verify(m_mode != YkNumberToStringMode::Text, "wrong mode")) setString(textFor(number));
}

bool YkNumberLabel::isTimeMode() const {
    return m_mode == YkNumberToStringMode::HourMinuteSecond || m_mode == YkNumberToStringMode::MinuteSecond;
}

std::string YkNumberLabel::textFor(std::int64_t number) const {
    return Utils::Num2String(number, m_mode, m_thousandThreshold, m_millionThreshold);
}

void YkNumberLabel::runTimeModeLoop(std::int64_t period, std::int64_t start, Callback<Node> onPeriod, bool countUp) {
    if (!verify(period > 0, "a time loop needs a period")) return;
    m_loopPeriod = period;
    m_loopCountsUp = countUp;
    m_onPeriod = std::move(onPeriod);
    runLoopFrom(start);
}

void YkNumberLabel::runLoopFrom(std::int64_t value) {
    setNum(value);
    const std::int64_t millis = m_loopCountsUp ? m_loopPeriod - value : value;
    Action* timer = YkActionLabelTimerTo::create(static_cast<float>(millis) / 1000, m_loopCountsUp ? m_loopPeriod : 0);
    m_self.runAction(YkSequenceStoppable::createWithTwoActions(timer, act::call([this, timer] { stepLoop(*timer); })));
}

void YkNumberLabel::stepLoop(const Action& endedTimer) {
    // Whole milliseconds, truncated; the slack covers what the timer's division loses, so that 7980 ms do not come
    // back as 7979.999.
    constexpr double kSlack = 1e-6;
    const auto elapsed = static_cast<std::int64_t>(endedTimer.getElapsed() * 1000 + kSlack);
    const std::int64_t intoNext = elapsed <= m_loopPeriod ? 0 : elapsed % m_loopPeriod;
    runLoopFrom(m_loopCountsUp ? intoNext : m_loopPeriod - intoNext);
    for (auto periods = std::max<std::int64_t>(elapsed / m_loopPeriod, 1); periods > 0; --periods) m_onPeriod(&m_self);
}
