/*
 * Tells the time from the system clock until a virtual one is started, then from an atomic count
 * of microseconds.
 */
#include "engine/core/Clock.h"

#include <atomic>

namespace {

std::atomic<bool> s_isVirtual{false};
std::atomic<int64_t> s_virtualMicros{0};

} // namespace

int64_t wallMillis() {
    using namespace std::chrono;
    if (s_isVirtual) return s_virtualMicros / 1000;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void useVirtualClock(int64_t startMillis) {
    // Set before the flag, so that a thread which sees the flag also sees the start time.
    s_virtualMicros = startMillis * 1000;
    s_isVirtual = true;
}

void advanceVirtualClock(std::chrono::microseconds step) {
    s_virtualMicros += step.count();
}
