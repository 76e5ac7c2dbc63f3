/// The table of speed goals. A row is one line in any file of this folder:
///
///     const Goal kEcho("A request's round trip", roundTrip, bareEcho, timesAtMost(3));
///
/// Both functions are Google Benchmark bodies. They run in turns, several times, and the best time of each counts.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

using Measurement = void (*)(benchmark::State&);

struct Limit {
    enum class Kind { TimeRatio, RateRatio, Figure };
    Kind kind;
    double value;
};

/// Ours takes at most so many times as long as the floor.
constexpr Limit timesAtMost(double ratio) {
    return {Limit::Kind::TimeRatio, ratio};
}

/// Ours does the same work at no less than this share of the floor's rate.
constexpr Limit rateAtLeast(double ratio) {
    return {Limit::Kind::RateRatio, ratio};
}

struct Goal {
    Goal(std::string name, Measurement ours, Measurement floor, Limit limit);
    /// A row without a floor, for a body that calls `reportFigure`.
    Goal(std::string name, Measurement ours, double atMost);

    std::string name;
    Measurement ours;
    Measurement floor;
    Limit limit;
};

/// Puts a count or a percentage in the table in place of the time. Call it after the timing loop.
void reportFigure(benchmark::State& state, double figure);

/// How often this thread has called operator new.
std::size_t allocationCount();
