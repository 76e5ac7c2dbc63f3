// The whole app from its launch to the city, against the stand-in, with every frame drawn.

#include "bench/Goals.h"
#include "bench/Picture.h"
#include "bench/Probe.h"

#include "engine/backend/Window.h"
#include "engine/scene/Director.h"
#include "shell/Screens.h"
#include "support/Game.h"

#include <unistd.h>

#include <fstream>

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr Size kFrame{1136, 640};

double residentMegabytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(getpagesize()) / 1e6;
}

void drawInto(Window& window) {
    DrawList list;
    list.reset(kFrame, window.getPixelsPerPoint());
    Director::shared().draw(list);
    if (window.show(list)) awaitPicture(window);
}

/// Counts a frame as a paced loop would: as its sixtieth of a second, or as what it really took if that is more.
class TimedGame final : public Game {
public:
    TimedGame(Window& window, StandIn& server, Clock::time_point launch)
        : Game(Start::Launched, {.standIn = &server}), m_window(window), m_lastFrame(launch) {}

    double lateness() const { return m_taken / m_planned; }

private:
    void runFrame(Duration time) override {
        Game::runFrame(time);
        drawInto(m_window);
        const auto now = Clock::now();
        m_taken += std::max<Seconds>(time, now - std::exchange(m_lastFrame, now));
        m_planned += time;
    }

    Window& m_window;
    Clock::time_point m_lastFrame;
    Seconds m_taken{};
    Seconds m_planned{};
};

enum Figure { Lateness, Megabytes };

const Probe kLaunch("launch", []() -> std::vector<double> {
    Window* window = Window::openOffscreen(kFrame, kFrame).release();
    if (!window) return {};
    drawInto(*window);
    const double emptyWindow = residentMegabytes();

    StandIn server;
    TimedGame game(*window, server, Clock::now());
    game.waitFor("start");
    game.advance(500ms);
    game.tap("start");
    game.stepUntil([&] { return game.shows(ScreenTag::City) && !Director::shared().isSwitchingScenes(); });
    const double lateness = game.lateness();
    game.advance(2s);
    return {lateness, residentMegabytes() - emptyWindow};
});

const Goal kTime("From launch to the city / its frames at 60 a second", figureOf<kLaunch, Lateness>, 1.25);
const Goal kMemory("Megabytes in the city, above an empty window", figureOf<kLaunch, Megabytes>, 80);

} // namespace
