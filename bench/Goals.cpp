#include "bench/Goals.h"

#include "bench/Probe.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace {

constexpr char kFigure[] = "figure";

thread_local std::size_t t_allocations = 0;

std::vector<Goal>& goals() {
    static std::vector<Goal> all;
    return all;
}

/// Runs each measurement once however many rows use it, and keeps its lowest result: noise only ever adds.
class Results final : public benchmark::BenchmarkReporter {
public:
    void enlist(Measurement measurement, const std::string& name) {
        if (measurement && m_names.emplace(measurement, name).second)
            benchmark::RegisterBenchmark(name.c_str(), measurement)->UseRealTime();
    }

    /// Seconds for one iteration, or the reported figure. None if it was filtered out or failed.
    std::optional<double> of(Measurement measurement) const {
        const auto found = measurement ? m_best.find(m_names.at(measurement)) : m_best.end();
        return found == m_best.end() ? std::nullopt : std::optional(found->second);
    }

    /// False if the command line's filter left it out; one that failed did run.
    bool didRun(Measurement measurement) const { return m_ran.contains(m_names.at(measurement)); }

    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            m_ran.insert(run.run_name.function_name);
            if (run.error_occurred) std::printf("%s: %s\n", run.benchmark_name().c_str(), run.error_message.c_str());
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            const double result = run.counters.contains(kFigure)
                                      ? run.counters.at(kFigure).value
                                      : run.real_accumulated_time / static_cast<double>(run.iterations);
            double& best = m_best.try_emplace(run.run_name.function_name, result).first->second;
            best = std::min(best, result);
        }
    }

private:
    std::map<Measurement, std::string> m_names;
    std::map<std::string, double> m_best;
    std::set<std::string> m_ran;
};

struct Row {
    std::string ours = "-";
    std::string floor = "-";
    std::string ratio = "-";
    bool met = false;
};

std::string asTime(double seconds) {
    if (seconds >= 1e-3) return strFormat("%.2f ms", seconds * 1e3);
    return seconds >= 1e-6 ? strFormat("%.2f us", seconds * 1e6) : strFormat("%.1f ns", seconds * 1e9);
}

Row judge(const Goal& goal, const Results& results) {
    const auto ours = results.of(goal.ours);
    const auto floor = results.of(goal.floor);
    if (ours && goal.limit.kind == Limit::Kind::Figure)
        return {.ours = strFormat("%.3g", *ours), .met = *ours <= goal.limit.value};
    if (!ours || !floor) return {};
    const bool isRate = goal.limit.kind == Limit::Kind::RateRatio;
    const double ratio = isRate ? *floor / *ours : *ours / *floor;
    return {asTime(*ours), asTime(*floor), strFormat("%.3f", ratio),
            isRate ? ratio >= goal.limit.value : ratio <= goal.limit.value};
}

void printTable(const Results& results) {
    constexpr char kColumns[] = "%-56s %10s %10s %7s %9s  %s\n";
    std::printf(kColumns, "name", "ours", "floor", "ratio", "goal", "");
    int met = 0;
    int shown = 0;
    for (const Goal& goal : goals()) {
        if (!results.didRun(goal.ours) || (goal.floor && !results.didRun(goal.floor))) continue;
        const Row row = judge(goal, results);
        const char* relation = goal.limit.kind == Limit::Kind::RateRatio ? ">=" : "<=";
        std::printf(kColumns, goal.name.c_str(), row.ours.c_str(), row.floor.c_str(), row.ratio.c_str(),
                    strFormat("%s %g", relation, goal.limit.value).c_str(), row.met ? "met" : "MISSED");
        met += row.met;
        ++shown;
    }
    std::printf("%d of %d goals met\n", met, shown);
}

} // namespace

Goal::Goal(std::string name, Measurement ours, Measurement floor, Limit limit)
    : name(std::move(name)), ours(ours), floor(floor), limit(limit) {
    goals().push_back(*this);
}

Goal::Goal(std::string name, Measurement ours, double atMost)
    : Goal(std::move(name), ours, nullptr, {Limit::Kind::Figure, atMost}) {}

void reportFigure(benchmark::State& state, double figure) {
    state.counters[kFigure] = figure;
}

std::size_t allocationCount() {
    return t_allocations;
}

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

    // Our defaults come first, so that the command line overrides them.
    std::string defaults[] = {"--benchmark_repetitions=5", "--benchmark_min_time=0.2",
                              "--benchmark_enable_random_interleaving=true"};
    std::vector<char*> arguments(argv, argv + argc);
    for (std::string& flag : defaults) arguments.insert(arguments.begin() + 1, flag.data());
    argc = static_cast<int>(arguments.size());
    benchmark::Initialize(&argc, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(argc, arguments.data())) return EXIT_FAILURE;

    files::setResourceRoot(VALDRUNE_CONTENT_DIR);
    setLogSink([](const std::string&) {});
    Results results;
    for (const Goal& goal : goals()) {
        results.enlist(goal.ours, goal.name);
        results.enlist(goal.floor, goal.name + " (floor)");
    }
    benchmark::RunSpecifiedBenchmarks(&results);
    printTable(results);
}
