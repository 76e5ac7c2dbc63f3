#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

#include <string>
#include <vector>

/// A measurement in a process of its own, set up like a test's (see support/Sandbox.h), so that it can make a `Game`.
/// It runs anew in each round of the table.
///
///     const Probe kLaunch("launch", [] { Game game = Game::inCity(); ...; return std::vector{seconds}; });
///     const Goal kTime("Seconds to the city", figureOf<kLaunch, 0>, 2);
class Probe {
public:
    using Body = std::vector<double> (*)();

    /// Where the process draws: nowhere but off the screen, or in a real window on a virtual X display of its own. All
    /// the probes of the latter kind run at the same time, so that each meets the same load on the machine; they
    /// should measure from `startTogether`.
    enum class Display { Offscreen, Virtual };

    Probe(std::string name, Body body, Display display = Display::Offscreen);

    /// Runs the process, the first time in a round only. If the body gave no figures, fails the benchmark and returns
    /// false.
    bool measure(benchmark::State& state) const;
    double figure(std::size_t index) const { return m_figures.at(index); }

    /// For main(): if this process was started as a probe, runs it and exits.
    static void serve(int argc, char** argv);
    /// Makes each probe run again when next measured.
    static void startRound();
    /// In a probe that runs beside others, when all of them have started; else the given time from now.
    static std::chrono::steady_clock::time_point startTogether(std::chrono::steady_clock::duration otherwise);

private:
    std::vector<double> run() const;
    static void runTogether();

    std::string m_name;
    Display m_display;
    mutable std::vector<double> m_figures;
    mutable int m_round = -1;
};

/// `reportFigure` for a benchmark that has nothing of its own to time.
void reportProbed(benchmark::State& state, double figure);

/// The measurement that reports one of a probe's figures.
template <const Probe& probe, std::size_t index>
void figureOf(benchmark::State& state) {
    if (probe.measure(state)) reportProbed(state, probe.figure(index));
}
