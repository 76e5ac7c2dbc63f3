/// The table of speed goals. A row is one line in any file of this folder:
///
///     const Goal kEcho("A request's round trip", roundTrip, bareEcho, timesAtMost(3));
///
/// Both functions are Google Benchmark bodies. The table is measured in rounds; in each, a row's two bodies run one
/// right after the other, in turns as to which goes first, so that both meet the same load on the machine. A row's
/// verdict is on the median of its rounds' ratios, and the lowest and highest of them are printed beside it. Where
/// the load changes faster than that, one body times both in turns (`reportPair`); where the work is the same each
/// time, a body counts its quickest iteration (`reportLeast`).
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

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

/// Which of a figure's rounds counts: the median, or for a cost that noise can only raise, the lowest.
enum class Pick { Median, Least };

/// Rounds for a row unless it asks for fewer, as one whose every round takes seconds does.
constexpr int kRounds = 5;

struct Goal {
    Goal(std::string name, Measurement ours, Measurement floor, Limit limit, int rounds = kRounds);
    /// A row whose one body times ours and its floor in turns, and calls `reportPair`.
    Goal(std::string name, Measurement both, Limit limit, int rounds = kRounds);
    /// A row without a floor, for a body that calls `reportFigure`.
    Goal(std::string name, Measurement ours, double atMost, Pick pick = Pick::Median, int rounds = kRounds);

    std::string name;
    Measurement ours;
    Measurement floor; ///< none for a figure, or where `ours` times both
    Limit limit;
    Pick pick;
    int rounds;
};

/// Puts a count or a percentage in the table in place of the time. Call it after the timing loop.
void reportFigure(benchmark::State& state, double figure);

/// Puts the given seconds in place of the body's own time: for one that times each iteration and keeps the least,
/// where only noise can make the same work take longer.
void reportSeconds(benchmark::State& state, double seconds);

/// Runs `work` once for each iteration and reports the least time that it took.
void reportLeast(benchmark::State& state, const std::function<void()>& work);

/// Puts the seconds of ours and of its floor, each timed by the body itself, in place of the body's time.
void reportPair(benchmark::State& state, double ours, double floor);

/// The middle value, or the mean of the two in the middle.
double median(std::vector<double> values);

/// How often this thread has called operator new.
std::size_t allocationCount();
