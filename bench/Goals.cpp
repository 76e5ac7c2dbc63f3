/*
 * Measures every registered goal against its limit and prints one table of verdicts. Goal
 * constructors put their rows into one shared list, which main filters and then walks round by
 * round. Each measurement is run alone through the benchmark library, with a reporter that catches
 * its result instead of printing it. Bodies hand over special results as named counters, which the
 * reporter looks up by the same names. Rows gather their values over the rounds, and these are
 * judged only after the last one.
 */
#include "bench/Goals.h"

#include "bench/Probe.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <vector>

namespace {

constexpr char kFigure[] = "figure";
constexpr char kSeconds[] = "seconds";
constexpr char kOurs[] = "ours";
constexpr char kFloor[] = "floor";

thread_local std::size_t t_allocations = 0;

// A static inside the function is built on first use, so goals in other source files can register
// before main, whatever order their files are initialised in.
std::vector<Goal>& goals() {
    static std::vector<Goal> all;
    return all;
}

/// One result of a measurement: seconds for one iteration, or the figure it reported, and the floor's seconds where
/// the body timed both.
struct Sample {
    double value;
    bool isFigure;
    std::optional<double> floor;
};

/// Runs one measurement at a time, and hands back what it gave.
class Runner final : public benchmark::BenchmarkReporter {
public:
    // Skips a null floor and a body that another row already shares. Bodies get the names m0, m1
    // and so on, since rows may share a body and their names may hold characters that mean
    // something in a regex.
    void enlist(Measurement measurement) {
        if (!measurement || m_names.contains(measurement)) return;
        const std::string name = "m" + std::to_string(m_names.size());
        m_names.emplace(measurement, name);
        benchmark::RegisterBenchmark(name.c_str(), measurement)->UseRealTime();
    }

    /// None if it failed, which is said once.
    std::optional<Sample> run(Measurement measurement, const std::string& rowName) {
        // Cleared first, so that a body which reports nothing yields none rather than the previous
        // body's sample.
        m_last.reset();
        m_error.clear();
        // UseRealTime makes the library append "/real_time" to the name. The slash in the filter
        // therefore ends the number: "^m1/" finds m1 but not m10. The library calls ReportRuns
        // before this returns.
        benchmark::RunSpecifiedBenchmarks(this, "^" + m_names.at(measurement) + "/");
        if (!m_error.empty() && m_failed.insert(measurement).second)
            std::printf("%s: %s\n", rowName.c_str(), m_error.c_str());
        return m_last;
    }

    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) m_error = run.error_message;
            // With several repetitions the library also reports aggregates such as the standard
            // deviation, which could pass for a very small best time.
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            const auto counter = [&](const char* name) {
                const auto found = run.counters.find(name);
                return found == run.counters.end() ? std::nullopt : std::optional(found->second.value);
            };
            // A counter counts by being present, so a reported 0 still takes precedence over the
            // timing. Without any counter the total time is divided by the iterations: 0.1 s over
            // 50 of them gives 2 ms.
            const Sample sample =
                counter(kOurs)      ? Sample{*counter(kOurs), false, counter(kFloor)}
                : counter(kSeconds) ? Sample{*counter(kSeconds), false, std::nullopt}
                : counter(kFigure)
                    ? Sample{*counter(kFigure), true, std::nullopt}
                    : Sample{run.real_accumulated_time / static_cast<double>(run.iterations), false, std::nullopt};
            // Repetitions asked for on the command line count at their best.
            if (!m_last || sample.value < m_last->value) m_last = sample;
        }
    }

private:
    std::map<Measurement, std::string> m_names;
    std::set<Measurement> m_failed;
    std::optional<Sample> m_last;
    std::string m_error;
};

/// What a row gathered over the rounds: for a pair, the ratio of each round and both sides; else the figure.
struct Rounds {
    std::vector<double> values;
    std::vector<double> ours;
    std::vector<double> floor;
    bool isFigure = false;
};

void addPair(const Goal& goal, double ours, double floor, bool isFigure, Rounds& rounds) {
    rounds.ours.push_back(ours);
    rounds.floor.push_back(floor);
    rounds.isFigure = isFigure;
    // A rate is the inverse of a time, so the division turns round. With ours at 2 ms and the
    // floor at 1.5 ms, the time ratio is 1.33 and the rate ratio 0.75.
    rounds.values.push_back(goal.limit.kind == Limit::Kind::RateRatio ? floor / ours : ours / floor);
}

void measureRound(const Goal& goal, int round, Runner& runner, Rounds& rounds) {
    if (!goal.floor) {
        const auto sample = runner.run(goal.ours, goal.name);
        if (sample && goal.limit.kind == Limit::Kind::Figure) rounds.values.push_back(sample->value);
        if (sample && sample->floor) addPair(goal, sample->value, *sample->floor, false, rounds);
        return;
    }
    // The one that went second last time goes first.
    const bool oursFirst = round % 2 == 0;
    auto first = runner.run(oursFirst ? goal.ours : goal.floor, goal.name);
    auto second = first ? runner.run(oursFirst ? goal.floor : goal.ours, goal.name) : std::nullopt;
    // A round with one side missing is dropped whole, which keeps the two lists and the ratios
    // equally long.
    if (!first || !second) return;
    // From here on `first` is ours, whichever ran first.
    if (!oursFirst) std::swap(first, second);
    addPair(goal, first->value, second->value, first->isFigure, rounds);
}

// The defaults are what a row without any values shows: dashes, and a goal that is not met.
struct Row {
    std::string ours = "-";
    std::string floor = "-";
    std::string ratio = "-";
    std::string spread = "-";
    bool met = false;
};

std::string asTime(double seconds) {
    if (seconds >= 1e-3) return strFormat("%.2f ms", seconds * 1e3);
    return seconds >= 1e-6 ? strFormat("%.2f us", seconds * 1e6) : strFormat("%.1f ns", seconds * 1e9);
}

Row judge(const Goal& goal, const Rounds& rounds) {
    // Both minmax and median need at least one value.
    if (rounds.values.empty()) return {};
    const auto [least, most] = std::ranges::minmax(rounds.values);
    const std::string spread = strFormat("%.3g..%.3g", least, most);
    if (goal.limit.kind == Limit::Kind::Figure) {
        const double figure = goal.pick == Pick::Least ? least : median(rounds.values);
        return {.ours = strFormat("%.3g", figure), .spread = spread, .met = figure <= goal.limit.value};
    }
    const auto show = [&](double value) { return rounds.isFigure ? strFormat("%.3g", value) : asTime(value); };
    const double ratio = median(rounds.values);
    const bool isRate = goal.limit.kind == Limit::Kind::RateRatio;
    // The ratio is the median of the rounds' ratios, not the ratio of the two medians shown. With
    // ours at 2, 3, 4 and floors at 1, 3, 2, the ratios are 2, 1, 2 and their median is 2, while
    // the medians shown are 3 and 2.
    return {show(median(rounds.ours)), show(median(rounds.floor)), strFormat("%.3f", ratio), spread,
            isRate ? ratio >= goal.limit.value : ratio <= goal.limit.value};
}

/// Each column as wide as its widest cell, names to the left and figures to the right.
void printTable(const std::vector<const Goal*>& shown, const std::vector<Rounds>& results) {
    using Line = std::array<std::string, 7>;
    std::vector<Line> lines{{"name", "ours", "floor", "ratio", "spread", "goal", ""}};
    int met = 0;
    for (std::size_t index = 0; index < shown.size(); ++index) {
        const Goal& goal = *shown[index];
        const Row row = judge(goal, results[index]);
        const char* relation = goal.limit.kind == Limit::Kind::RateRatio ? ">=" : "<=";
        lines.push_back({goal.name, row.ours, row.floor, row.ratio, row.spread,
                         strFormat("%s %g", relation, goal.limit.value), row.met ? "met" : "MISSED"});
        met += row.met;
    }
    std::array<int, 7> widths{};
    for (const Line& line : lines)
        for (std::size_t column = 0; column < line.size(); ++column)
            widths[column] = std::max(widths[column], static_cast<int>(line[column].size()));
    for (const Line& line : lines) {
        std::printf("%-*s %*s %*s %*s %*s %*s  %s\n", widths[0], line[0].c_str(), widths[1], line[1].c_str(), widths[2],
                    line[2].c_str(), widths[3], line[3].c_str(), widths[4], line[4].c_str(), widths[5], line[5].c_str(),
                    line[6].c_str());
    }
    std::printf("%d of %zu goals met\n", met, shown.size());
}

} // namespace

// The list keeps a copy, so the fields must be set before the push. Copying a Goal does not
// register it again.
Goal::Goal(std::string name, Measurement ours, Measurement floor, Limit limit, int rounds)
    : name(std::move(name)), ours(ours), floor(floor), limit(limit), pick(Pick::Median), rounds(rounds) {
    goals().push_back(*this);
}

// Delegates, so the row is registered just once. The null floor makes measureRound take both sides
// from a single run.
Goal::Goal(std::string name, Measurement both, Limit limit, int rounds)
    : Goal(std::move(name), both, nullptr, limit, rounds) {}

Goal::Goal(std::string name, Measurement ours, double atMost, Pick pick, int rounds)
    : name(std::move(name)), ours(ours), floor(nullptr), limit{Limit::Kind::Figure, atMost}, pick(pick),
      rounds(rounds) {
    goals().push_back(*this);
}

void reportFigure(benchmark::State& state, double figure) {
    state.counters[kFigure] = figure;
}

void reportSeconds(benchmark::State& state, double seconds) {
    state.counters[kSeconds] = seconds;
}

void reportLeast(benchmark::State& state, const std::function<void()>& work) {
    using Clock = std::chrono::steady_clock;
    // Starts at the maximum, so that the first iteration always replaces it.
    Clock::duration least = Clock::duration::max();
    for (auto _ : state) {
        const auto start = Clock::now();
        work();
        least = std::min(least, Clock::now() - start);
    }
    reportSeconds(state, std::chrono::duration<double>(least).count());
}

void reportPair(benchmark::State& state, double ours, double floor) {
    state.counters[kOurs] = ours;
    state.counters[kFloor] = floor;
}

// Takes a copy because it sorts. {3, 1, 2} gives 2 and {4, 1, 2, 3} gives 2.5. The values must not
// be empty.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::size_t allocationCount() {
    return t_allocations;
}

// Replaces the global operator, and the default array form calls it too. malloc(0) may return
// null, so an empty request asks for one byte, and null then means only that memory ran out.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++t_allocations;
    void* memory = std::malloc(size ? size : 1);
    if (!memory) std::abort();
    return memory;
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

int main(int argc, char** argv) {
    Probe::serve(argc, argv);

    // Our defaults come first, so that the command line overrides them. Each round times a body once.
    std::string defaults[] = {"--benchmark_repetitions=1", "--benchmark_min_time=0.1"};
    std::vector<char*> arguments(argv, argv + argc);
    // Each flag goes in right after the program's name, ahead of the user's own, because the last
    // of two equal flags wins. The vector points into `defaults`, which must outlive it.
    for (std::string& flag : defaults) arguments.insert(arguments.begin() + 1, flag.data());
    argc = static_cast<int>(arguments.size());
    benchmark::Initialize(&argc, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(argc, arguments.data())) return EXIT_FAILURE;

    files::setResourceRoot(VALDRUNE_CONTENT_DIR);
    setLogSink([](const std::string&) {});
    // The filter picks rows by their names.
    const std::string filter = benchmark::GetBenchmarkFilter();
    // The pattern may match any part of a name, so "gear" picks each row that mentions it. "."
    // matches every name that is not empty.
    const std::regex picked(filter.empty() || filter == "all" ? "." : filter);
    std::vector<const Goal*> shown;
    Runner runner;
    int rounds = 0;
    for (const Goal& goal : goals()) {
        if (!std::regex_search(goal.name, picked)) continue;
        // The pointers stay valid as long as no further Goal is constructed, since that could move
        // the list.
        shown.push_back(&goal);
        runner.enlist(goal.ours);
        runner.enlist(goal.floor);
        rounds = std::max(rounds, goal.rounds);
    }
    std::vector<Rounds> results(shown.size());
    // Rounds are the outer loop, so a row's samples are spread over the whole run rather than
    // taken in one burst. A row that asks for 2 rounds joins rounds 0 and 1 only.
    for (int round = 0; round < rounds; ++round) {
        // Progress goes to stderr, which leaves the table on stdout.
        std::fprintf(stderr, "round %d of %d\n", round + 1, rounds);
        Probe::startRound();
        for (std::size_t index = 0; index < shown.size(); ++index)
            if (round < shown[index]->rounds) measureRound(*shown[index], round, runner, results[index]);
    }
    printTable(shown, results);
}
