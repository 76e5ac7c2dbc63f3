/*
 * Keeps 64-bit sums and products within ±2^60, and builds the bonus and clock helpers on them.
 */
#include "data/Arithmetic.h"

#include "yk/util/Utils.h"

#include <algorithm>

namespace {

constexpr int64_t kLimit = int64_t{1} << 60;

} // namespace

int64_t saturated(int64_t value) {
    return std::clamp(value, -kLimit, kLimit);
}

int saturatedInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

int64_t saturatedSum(int64_t a, int64_t b) {
    // Both operands are clamped first, so the raw sum is at most 2^61 and cannot overflow.
    return saturated(saturated(a) + saturated(b));
}

int64_t saturatedProduct(int64_t a, int64_t b) {
    int64_t product = 0;
    // The wrapped product is useless, so the operands' signs choose the limit: -2^40 times 2^40
    // gives -2^60.
    if (__builtin_mul_overflow(a, b, &product)) return (a < 0) == (b < 0) ? kLimit : -kLimit;
    return saturated(product);
}

int64_t scaled(int64_t value, int64_t factor, int64_t divisor) {
    return divisor == 0 ? 0 : saturatedProduct(value, factor) / divisor;
}

int64_t withBonus(int64_t value, int64_t perMille) {
    // A value of 200 with a bonus of 125 becomes 200 × 1125 / 1000 = 225.
    return scaled(value, saturatedSum(kPerMille, perMille), kPerMille);
}

int64_t timeAfter(int64_t remaining) {
    return saturatedSum(Utils::currentTimeMillis(), remaining);
}

int64_t timeBefore(int64_t elapsed) {
    return timeAfter(-saturated(elapsed));
}

int64_t timeUntil(int64_t end) {
    return std::max<int64_t>(0, -timeSince(end));
}

int64_t timeSince(int64_t start) {
    return saturatedSum(Utils::currentTimeMillis(), -saturated(start));
}
