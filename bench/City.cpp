// The game's own work in a full city: everything up to the draw list, without rasterising it.

#include "bench/Goals.h"
#include "bench/Probe.h"

#include "engine/core/Clock.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "shell/Screens.h"
#include "support/Game.h"

#include <ctime>
#include <numeric>

namespace {

constexpr double kFrameSeconds = 1.0 / 60;

/// What this thread has computed, so that other programs on the machine do not count.
double threadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

/// Keeps the stand-in's share of each frame out of the measurement.
class CityGame final : public Game {
public:
    CityGame() : Game(Start::City, {.developed = true}) {}

    /// Waits for the reply to what was sent. No time passes, so it is not handled yet.
    void awaitReply() { runFrame(0s); }

    /// The time that each frame of the action took, in 60 Hz frames. The action's own time counts towards the first.
    std::vector<double> measure(
        int frames, const std::function<void()>& action = [] {}) {
        std::vector<double> shares;
        for (int frame = 0; frame < frames; ++frame) {
            const double start = threadSeconds();
            if (frame == 0) action();
            m_list.reset(Director::shared().getWindowSize(), 1);
            Director::shared().runFrame(static_cast<float>(kFrameSeconds), &m_list);
            shares.push_back((threadSeconds() - start) / kFrameSeconds);
            advanceVirtualClock(16'667us);
        }
        return shares;
    }

private:
    DrawList m_list;
};

double steadyFrame(CityGame& game) {
    constexpr int kFrames = 600;
    game.tap("button_wait.png");
    const std::vector<double> shares = game.measure(kFrames);
    game.tap("button_wait.png");
    return std::reduce(shares.begin(), shares.end()) / kFrames;
}

/// The worst frame from the tap to the arrival of any building's popup. Each is opened for the first time, so
/// nothing of it is cached.
double slowestOpening(CityGame& game) {
    double slowest = 0;
    for (int id = 0; id < static_cast<int>(BuildingId::Wonder); ++id) {
        const auto open = [id] { screens::showBuildingLayer(static_cast<BuildingId>(id), nullptr); };
        slowest = std::max(slowest, game.measure(1, open).front());
        // Those that ask the server first are built in the frame that brings its reply.
        game.awaitReply();
        slowest = std::max(slowest, std::ranges::max(game.measure(45)));
        game.settle();
        game.closeAllPopups();
    }
    return slowest;
}

enum Figure { SteadyFrame, SlowestOpening };

const Probe kCity("city", []() -> std::vector<double> {
    CityGame game;
    const double steady = steadyFrame(game);
    return {steady, slowestOpening(game)};
});

template <Figure figure>
void city(benchmark::State& state) {
    static const std::vector<double> figures = kCity.run();
    if (figures.empty()) state.SkipWithError("the game did not reach the city");
    for (auto _ : state) continue;
    if (!figures.empty()) reportFigure(state, figures[figure]);
}

const Goal kFrame("Own work in the full city / a 60 Hz frame", city<SteadyFrame>, 1.0 / 16);
const Goal kOpening("Opening the slowest building's popup / a 60 Hz frame", city<SlowestOpening>, 1);

} // namespace
