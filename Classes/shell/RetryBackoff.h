#pragma once

#include <algorithm>
#include <cstdint>

/// How long the game waits before it tries a server again. Each failure in a row doubles the wait, from 0.3 s up to
/// 30 s, and a random fifth either way spreads out the clients that a restarting server lost all at once. A line that
/// works again starts it over.
class RetryBackoff {
public:
    static constexpr int64_t kFirstMillis = 300;
    static constexpr int64_t kLongestMillis = 30'000;

    /// Counts one more failure and returns the wait before the next try. `fraction`, from 0 up to 1, is the random
    /// part.
    int64_t fail(float fraction) {
        m_failures = std::min(m_failures + 1, kMostDoublings);
        const int64_t wait = std::min(kFirstMillis << (m_failures - 1), kLongestMillis);
        return wait + static_cast<int64_t>(static_cast<float>(wait) * kSpread * (2 * fraction - 1));
    }
    /// Counts a failure that is tried again at once, so that the next waits twice the shortest.
    void countWithoutWait() { m_failures = std::max(m_failures, 1); }
    void reset() { m_failures = 0; }
    int failures() const { return m_failures; }

private:
    static constexpr int kMostDoublings = 16;
    static constexpr float kSpread = 0.2f;

    int m_failures = 0;
};
