/*
 * Draws numbers from the process-wide `lrand48` state, which a pinned seed shields from later
 * calls of `seedRandom`.
 */
#include "engine/core/Random.h"

#include <cstdlib>

namespace {

bool s_isPinned = false;

} // namespace

void seedRandom(int64_t seed) {
    if (!s_isPinned) srand48(seed);
}

void pinRandomSeed(int64_t seed) {
    srand48(seed);
    s_isPinned = true;
}

int randomNumber() {
    return static_cast<int>(lrand48());
}

int randomBelow(int count) {
    return count > 0 ? randomNumber() % count : 0;
}

float randomFraction() {
    constexpr int kSteps = 1 << 24; // as many as a float tells apart
    return static_cast<float>(randomBelow(kSteps)) / kSteps;
}

float randomSingle() {
    constexpr float kScale = 0x1p-31f;
    return static_cast<float>(randomNumber()) * kScale;
}

int randomSingleBelow(int count) {
    if (count <= 0) return 0;
    // The remainder catches a product that rounds up: for a count of 10 and a draw of 2^31 - 1, 10
    // * 1.0f is 10, which becomes 0.
    return static_cast<int>(static_cast<float>(count) * randomSingle()) % count;
}
