#pragma once
/// The stand-in's time, its alarms and its dice.

#include "standin/core/Codes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace standin {

/// Stands still while a request or an alarm is handled, and never runs backwards, not even across a restart.
Millis now();
inline Millis timeUntil(Millis moment) {
    return moment > now() ? moment - now() : 0;
}
inline int today() {
    return static_cast<int>(now() / kDay);
}

/// Alarms are saved with the state and cannot be taken back: a handler checks that its subject still waits for it.
using AlarmHandler = void (*)(std::int64_t subject, std::int64_t detail);
void onAlarm(const std::string& name, AlarmHandler handler);
void setAlarm(Millis at, const std::string& name, std::int64_t subject = 0, std::int64_t detail = 0);

/// How long until the next alarm rings; none when no alarm is set.
std::optional<Millis> timeToNextAlarm();

/// Moves the clock on to `moment`, ringing each alarm on the way at its own time. True when one rang.
bool runClockUntil(Millis moment);

void seedDice(std::uint32_t seed);
/// A number from 0 to `sides` - 1; 0 when there are no sides.
int roll(Amount sides);
/// A random entry, or null (or whatever else a value-initialised T is) for an empty list.
template <class T>
T pickFrom(const std::vector<T>& list) {
    return list.empty() ? T() : list[roll(std::ssize(list))];
}

} // namespace standin
