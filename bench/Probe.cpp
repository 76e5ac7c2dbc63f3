#include "bench/Probe.h"

#include "bench/Goals.h"
#include "support/Paths.h"
#include "support/Sandbox.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

std::map<std::string, Probe::Body>& bodies() {
    static std::map<std::string, Probe::Body> all;
    return all;
}

} // namespace

Probe::Probe(std::string name, Body body) : m_name(std::move(name)) {
    bodies()[m_name] = body;
}

bool Probe::measure(benchmark::State& state) const {
    if (!m_figures) m_figures = run();
    if (m_figures->empty()) state.SkipWithError(("the probe '" + m_name + "' did not get to its end").c_str());
    return !m_figures->empty();
}

std::vector<double> Probe::run() const {
    std::FILE* output = popen(("'" + paths::program("valdrune-bench") + "' --probe '" + m_name + "'").c_str(), "r");
    if (!output) return {};
    std::vector<double> figures;
    for (double figure = 0; std::fscanf(output, "%lf", &figure) == 1;) figures.push_back(figure);
    return pclose(output) == 0 ? figures : std::vector<double>();
}

void Probe::serve(int argc, char** argv) {
    if (argc != 3 || argv[1] != std::string("--probe")) return;
    const auto body = bodies().find(argv[2]);
    if (body == bodies().end()) std::exit(EXIT_FAILURE);
    sandbox::enter();
    for (const double figure : body->second()) std::printf("%.9g\n", figure);
    std::exit(EXIT_SUCCESS);
}

void reportProbed(benchmark::State& state, double figure) {
    while (state.KeepRunning()) continue;
    reportFigure(state, figure);
}
