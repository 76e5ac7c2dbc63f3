#pragma once

#include <chrono>
#include <cstdint>

constexpr int64_t kMillisPerMinute = 60'000;
constexpr int64_t kMillisPerHour = 60 * kMillisPerMinute;
constexpr int64_t kMillisPerDay = 24 * kMillisPerHour;

/// Calendar time in milliseconds since 1970. It runs on while the game is paused. Any thread may read it.
int64_t wallMillis();

/// From now on the wall clock stands at the given time and moves only by `advanceVirtualClock`.
void useVirtualClock(int64_t startMillis);
void advanceVirtualClock(std::chrono::microseconds step);
