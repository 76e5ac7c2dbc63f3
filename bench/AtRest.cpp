// The city left alone, drawn in a real window at 60 frames a second: what the whole process costs, every thread of the
// rasteriser included, against a window that is only cleared and shown as often. docs/performance.md ("The city at
// rest") says where that time goes.

#include "bench/Goals.h"
#include "bench/Probe.h"

#include "engine/backend/Window.h"
#include "engine/scene/Director.h"
#include "support/Game.h"

#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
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

/// A game whose every frame is drawn in the window.
class WindowedGame final : public Game {
public:
    WindowedGame(Window& window, bool developed) : Game(Start::City, {.developed = developed}), m_window(window) {}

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

constexpr auto kSettling = 2s;
constexpr auto kMeasured = 6s;

/// Percent of one core while `frame` is done each 1/60 s, after it has been done for a while.
std::vector<double> percentOfCore(const std::function<void()>& frame) {
    const auto play = [&](Clock::time_point end, Clock::time_point& next) {
        while (next < end) {
            frame();
            next += kFrameInterval;
            std::this_thread::sleep_until(next);
        }
    };
    auto next = Clock::now();
    play(Probe::startTogether(kSettling), next);
    const double before = processSeconds();
    const auto start = Clock::now();
    play(start + kMeasured, next);
    const std::chrono::duration<double> elapsed = Clock::now() - start;
    return {100 * (processSeconds() - before) / elapsed.count()};
}

std::vector<double> atRest(bool developed) {
    const std::unique_ptr<Window> window = Window::open("Valdrune", kFrame);
    if (!window) return {};
    WindowedGame game(*window, developed);
    return percentOfCore([&] { game.step(); });
}

/// The least that any moving picture costs here: a window like the game's, with a renderer made the same way, that is
/// only cleared and shown.
std::vector<double> barePresent() {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {};
    SDL_Window* window =
        SDL_CreateWindow("Valdrune", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kFrame.width, kFrame.height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    std::vector<double> percent;
    if (renderer) {
        percent = percentOfCore([&] {
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
        });
        SDL_DestroyRenderer(renderer);
    }
    if (window) SDL_DestroyWindow(window);
    return percent;
}

// Each in a process of its own, all three at once on a virtual X display: a real window on Mesa's software rasteriser,
// with the driver's own number of threads.
const Probe kNewcomer(
    "at-rest-newcomer", [] { return atRest(false); }, Probe::Display::Virtual);
const Probe kDeveloped(
    "at-rest-developed", [] { return atRest(true); }, Probe::Display::Virtual);
const Probe kBare("bare-present", barePresent, Probe::Display::Virtual);
const Goal kAtRestNewcomer("Percent of a core, the city at rest, a newcomer's / a bare present", figureOf<kNewcomer, 0>,
                           figureOf<kBare, 0>, timesAtMost(1.25));
const Goal kAtRestDeveloped("Percent of a core, the city at rest, a developed player's / a bare present",
                            figureOf<kDeveloped, 0>, figureOf<kBare, 0>, timesAtMost(1.5));

} // namespace
