/*
 * Keeps a clock that advances in runClockUntil and rings the saved alarms in order of time.
 * setAlarm keeps the list sorted, so the other functions look only at its front. Handlers are not
 * part of the saved state and must be registered in each run before the clock moves.
 */
#include "standin/core/Clock.h"

#include "standin/state/State.h"

#include <algorithm>
#include <map>
#include <random>

namespace standin {
namespace {

std::map<std::string, AlarmHandler> s_handlers;
std::mt19937 s_dice;

} // namespace

Millis now() {
    return state().time;
}

void onAlarm(const std::string& name, AlarmHandler handler) {
    s_handlers[name] = handler;
}

void setAlarm(Millis at, const std::string& name, std::int64_t subject, std::int64_t detail) {
    std::vector<Alarm>& alarms = state().alarms;
    // An alarm goes behind those of the same time, so equals ring in the order they were set.
    alarms.insert(std::ranges::upper_bound(alarms, at, {}, &Alarm::at), {at, name, subject, detail});
}

std::optional<Millis> timeToNextAlarm() {
    const std::vector<Alarm>& alarms = state().alarms;
    if (alarms.empty()) return std::nullopt;
    return timeUntil(alarms.front().at);
}

bool runClockUntil(Millis moment) {
    std::vector<Alarm>& alarms = state().alarms;
    bool rang = false;
    for (; !alarms.empty() && alarms.front().at <= std::max(moment, now()); rang = true) {
        // Copied and removed before the handler runs, since the handler may set alarms and so move
        // the vector's contents. One that it sets within the span still rings in this loop.
        const Alarm alarm = alarms.front();
        alarms.erase(alarms.begin());
        // An overdue alarm does not turn time back: one set for 50 rings at 80 if it is 80
        // already.
        state().time = std::max(alarm.at, now());
        if (const AlarmHandler handler = s_handlers[alarm.name]) handler(alarm.subject, alarm.detail);
    }
    state().time = std::max(moment, now());
    return rang;
}

void seedDice(std::uint32_t seed) {
    s_dice.seed(seed);
}

int roll(Amount sides) {
    return sides > 0 ? static_cast<int>(s_dice() % sides) : 0;
}

} // namespace standin
