// The city left alone, drawn in a real window at 60 frames a second: what the whole process costs, every thread of the
// rasteriser included. docs/performance.md ("The city at rest") says where that time goes.

#include "bench/Goals.h"
#include "bench/Probe.h"

#include "engine/backend/Window.h"
#include "engine/scene/Director.h"
#include "support/Game.h"
#include "support/Paths.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr Size kFrame{1136, 640};
constexpr auto kFrameInterval = 16'667us;

/// The processor time of all the process's threads, in seconds, as /proc/<pid>/stat counts it.
double processSeconds() {
    std::ifstream file("/proc/self/stat");
    std::string line;
    std::getline(file, line);
    // The name in parentheses may hold spaces; the fields counted from after it do not.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int index = 3; fields >> field && index <= 15; ++index)
        if (index >= 14) ticks += std::stod(field);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// A game whose every frame is drawn in the window, at the pace of a real loop.
class WindowedGame final : public Game {
public:
    WindowedGame(Window& window, bool developed) : Game(Start::City, {.developed = developed}), m_window(window) {}

    /// Frames of 1/60 s, each drawn, until that much real time has passed.
    void play(Clock::duration length) {
        auto next = Clock::now();
        for (const auto end = next + length; next < end;) {
            step();
            next += kFrameInterval;
            std::this_thread::sleep_until(next);
        }
    }

private:
    void runFrame(Duration time) override {
        Game::runFrame(time);
        m_list.reset(Director::shared().getWindowSize(), m_window.getPixelsPerPoint());
        Director::shared().draw(m_list);
        m_window.show(m_list);
    }

    Window& m_window;
    DrawList m_list;
};

/// Percent of one core over 10 s, after the city has settled and been drawn for 2 s.
std::vector<double> atRest(bool developed) {
    const std::unique_ptr<Window> window = Window::open("Valdrune", kFrame);
    if (!window) return {};
    WindowedGame game(*window, developed);
    game.play(2s);
    const double before = processSeconds();
    const auto start = Clock::now();
    game.play(10s);
    const std::chrono::duration<double> elapsed = Clock::now() - start;
    return {100 * (processSeconds() - before) / elapsed.count()};
}

constexpr char kNewcomer[] = "at-rest-newcomer";
constexpr char kDeveloped[] = "at-rest-developed";
const Probe kNewcomerProbe(kNewcomer, [] { return atRest(false); });
const Probe kDevelopedProbe(kDeveloped, [] { return atRest(true); });

/// The probe's figure, from a process of its own under a virtual X display: a real window on Mesa's software
/// rasteriser. It runs once, since each run takes 15 s.
std::optional<double> runInXvfb(const char* name) {
    const std::string command = "xvfb-run -a -s '-screen 0 1280x720x24' '" + paths::program("valdrune-bench")
                                + "' --probe '" + name + "' 2>/dev/null";
    FILE* output = popen(command.c_str(), "r");
    if (!output) return std::nullopt;
    double percent = 0;
    const bool read = std::fscanf(output, "%lf", &percent) == 1;
    return pclose(output) == 0 && read ? std::optional(percent) : std::nullopt;
}

template <const char* Name>
void inXvfb(benchmark::State& state) {
    static const std::optional<double> percent = runInXvfb(Name);
    if (percent)
        reportProbed(state, *percent);
    else
        state.SkipWithError("the city did not show in a window");
}

const Goal kAtRestNewcomer("Percent of a core, the city at rest, a newcomer's", inXvfb<kNewcomer>, 10);
const Goal kAtRestDeveloped("Percent of a core, the city at rest, a developed player's", inXvfb<kDeveloped>, 10);

} // namespace
