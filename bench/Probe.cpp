#include "bench/Probe.h"

#include "bench/Goals.h"
#include "support/Paths.h"
#include "support/Sandbox.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

std::map<std::string, Probe::Body>& bodies() {
    static std::map<std::string, Probe::Body> all;
    return all;
}

std::vector<const Probe*>& onVirtualDisplay() {
    static std::vector<const Probe*> all;
    return all;
}

std::string commandFor(const std::string& name) {
    return "'" + paths::program("valdrune-bench") + "' --probe '" + name + "'";
}

int g_round = 0;

/// Where a probe that runs beside others finds when to start measuring, as a count of the steady clock, which all
/// processes share.
constexpr char kStartVariable[] = "VALDRUNE_PROBE_START";
/// Long enough for each of them to start, and to draw for a while.
constexpr auto kStartTogether = std::chrono::seconds(5);

} // namespace

Probe::Probe(std::string name, Body body, Display display) : m_name(std::move(name)), m_display(display) {
    bodies()[m_name] = body;
    if (display == Display::Virtual) onVirtualDisplay().push_back(this);
}

bool Probe::measure(benchmark::State& state) const {
    if (m_round != g_round && m_display == Display::Virtual) runTogether();
    if (m_round != g_round) {
        m_figures = run();
        m_round = g_round;
    }
    if (m_figures.empty()) state.SkipWithError(("the probe '" + m_name + "' did not get to its end").c_str());
    return !m_figures.empty();
}

std::vector<double> Probe::run() const {
    std::FILE* output = popen(commandFor(m_name).c_str(), "r");
    if (!output) return {};
    std::vector<double> figures;
    for (double figure = 0; std::fscanf(output, "%lf", &figure) == 1;) figures.push_back(figure);
    return pclose(output) == 0 ? figures : std::vector<double>();
}

/// Each process's figures come on lines that start with its name. A display shared by them would make each wait for the
/// others' pictures. The displays start one after the other, since each takes the first free number.
void Probe::runTogether() {
    std::string script;
    for (const Probe* probe : onVirtualDisplay()) {
        probe->m_figures.clear();
        probe->m_round = g_round;
        script += "(xvfb-run -a -s '-screen 0 1280x720x24' " + commandFor(probe->m_name) + " | sed 's/^/"
                  + probe->m_name + " /') & sleep 0.5; ";
    }
    const auto start = std::chrono::steady_clock::now() + kStartTogether;
    setenv(kStartVariable, std::to_string(start.time_since_epoch().count()).c_str(), 1);
    // The windows' own messages would fill the table's output.
    const std::string command = "{ " + script + "wait; } 2>/dev/null";
    std::FILE* output = popen(command.c_str(), "r");
    if (!output) return;
    std::array<char, 256> name{};
    for (double figure = 0; std::fscanf(output, "%255s %lf", name.data(), &figure) == 2;) {
        for (const Probe* probe : onVirtualDisplay())
            if (probe->m_name == name.data()) probe->m_figures.push_back(figure);
    }
    pclose(output);
    unsetenv(kStartVariable);
}

std::chrono::steady_clock::time_point Probe::startTogether(std::chrono::steady_clock::duration otherwise) {
    using Clock = std::chrono::steady_clock;
    const char* start = std::getenv(kStartVariable);
    return start ? Clock::time_point(Clock::duration(std::stoll(start))) : Clock::now() + otherwise;
}

void Probe::serve(int argc, char** argv) {
    if (argc != 3 || argv[1] != std::string("--probe")) return;
    const auto body = bodies().find(argv[2]);
    if (body == bodies().end()) std::exit(EXIT_FAILURE);
    sandbox::enter();
    for (const double figure : body->second()) std::printf("%.9g\n", figure);
    std::exit(EXIT_SUCCESS);
}

void Probe::startRound() {
    ++g_round;
}

void reportProbed(benchmark::State& state, double figure) {
    while (state.KeepRunning()) continue;
    reportFigure(state, figure);
}
