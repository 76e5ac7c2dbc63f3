#pragma once

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

/// A measurement in a process of its own, set up like a test's (see support/Sandbox.h), so that it can make a `Game`.
///
///     const Probe kLaunch("launch", [] { Game game = Game::inCity(); ...; return std::vector{seconds}; });
///     const Goal kTime("Seconds to the city", figureOf<kLaunch, 0>, 2);
class Probe {
public:
    using Body = std::vector<double> (*)();

    Probe(std::string name, Body body);

    /// Runs the process, the first time only. If the body gave no figures, fails the benchmark and returns false.
    bool measure(benchmark::State& state) const;
    double figure(std::size_t index) const { return m_figures->at(index); }

    /// For main(): if this process was started as a probe, runs it and exits.
    static void serve(int argc, char** argv);

private:
    std::vector<double> run() const;

    std::string m_name;
    mutable std::optional<std::vector<double>> m_figures;
};

/// `reportFigure` for a benchmark that has nothing of its own to time.
void reportProbed(benchmark::State& state, double figure);

/// The measurement that reports one of a probe's figures.
template <const Probe& probe, std::size_t index>
void figureOf(benchmark::State& state) {
    if (probe.measure(state)) reportProbed(state, probe.figure(index));
}
