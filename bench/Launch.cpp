// The whole app from its launch to the city, against the stand-in, with every frame drawn.

#include "bench/Goals.h"
#include "bench/Probe.h"
#include "bench/TimedGame.h"

#include "shell/Screens.h"

#include <unistd.h>

#include <fstream>

namespace {

// The second field of statm is the resident pages, so the first is read and overwritten. At 4096
// bytes a page, 25,600 pages give 104.9 MB.
double residentMegabytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(getpagesize()) / 1e6;
}

// In the order of the values that the probe returns.
enum Figure { Lateness, Megabytes };

const Probe kLaunch("launch", []() -> std::vector<double> {
    Window* window = Window::openOffscreen(kBenchFrame, kBenchFrame).release();
    if (!window) return {};
    drawInto(*window);
    // Taken after a first drawing, so that what the window itself needs is not charged to the
    // game.
    const double emptyWindow = residentMegabytes();

    StandIn server;
    TimedGame game(*window, Game::Start::Launched, {.standIn = &server});
    game.waitFor("start");
    game.advance(500ms);
    game.tap("start");
    game.stepUntil([&] { return game.shows(ScreenTag::City) && !Director::shared().isSwitchingScenes(); });
    // Read before the two seconds below, which let the city settle for the memory figure and must
    // not count as launch.
    const double lateness = game.lateness();
    game.advance(2s);
    return {lateness, residentMegabytes() - emptyWindow};
});

const Goal kTime("From launch to the city / its frames at 60 a second", figureOf<kLaunch, Lateness>, 1.25, Pick::Least);
const Goal kMemory("Megabytes in the city, above an empty window", figureOf<kLaunch, Megabytes>, 80);

} // namespace
