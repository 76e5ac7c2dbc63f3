#pragma once
/// Sums, products and clock times of numbers that a server or a file chose. They saturate rather than overflow.

#include <cstdint>

/// The whole of which bonuses and chances are a share.
constexpr int kPerMille = 1000;

/// For texts that show a per-mille value as "12.5%".
constexpr double toPercent(int64_t perMille) {
    return static_cast<double>(perMille) / 10;
}

/// For texts that show a per-mille value as "12%".
constexpr int wholePercent(int perMille) {
    return perMille / 10;
}

/// `value` within ±2^60: far beyond any real one, yet low enough that a few can be added without further care.
int64_t saturated(int64_t value);
/// `value` within the range of an int.
int saturatedInt(int64_t value);
int64_t saturatedSum(int64_t a, int64_t b);
int64_t saturatedProduct(int64_t a, int64_t b);
/// value × factor / divisor, truncated toward zero; 0 when the divisor is 0.
int64_t scaled(int64_t value, int64_t factor, int64_t divisor);
/// `value` raised by a per-mille bonus, or lowered by a negative one.
int64_t withBonus(int64_t value, int64_t perMille);

/// The client time at which something ends that has `remaining` milliseconds left now.
int64_t timeAfter(int64_t remaining);
/// The client time at which something began that has run for `elapsed` milliseconds now.
int64_t timeBefore(int64_t elapsed);
/// The milliseconds left until a client time; 0 once it has passed.
int64_t timeUntil(int64_t end);
/// The milliseconds since a client time; negative when the clock was set back.
int64_t timeSince(int64_t start);
