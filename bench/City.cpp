// The game's own work in a full city: everything up to the draw list, without rasterising it.

#include "bench/Goals.h"
#include "bench/MeasuredGame.h"
#include "bench/Probe.h"

#include "shell/Screens.h"

#include <numeric>

namespace {

double steadyFrame(MeasuredGame& game) {
    constexpr int kFrames = 600;
    game.tap("button_wait.png");
    const std::vector<double> shares = game.measure(kFrames);
    game.tap("button_wait.png");
    return std::reduce(shares.begin(), shares.end()) / kFrames;
}

/// The worst frame from the tap to the arrival of any building's popup. Each is opened for the first time, so
/// nothing of it is cached.
double slowestOpening(MeasuredGame& game) {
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
    MeasuredGame game;
    const double steady = steadyFrame(game);
    return {steady, slowestOpening(game)};
});

const Goal kFrame("Own work in the full city / a 60 Hz frame", figureOf<kCity, SteadyFrame>, 1.0 / 16, Pick::Least);
const Goal kOpening("Opening the slowest building's popup / a 60 Hz frame", figureOf<kCity, SlowestOpening>, 1,
                    Pick::Least);

} // namespace
