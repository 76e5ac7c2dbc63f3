#pragma once

#include "bench/Picture.h"

#include "engine/backend/Window.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "support/Game.h"

#include <chrono>

/// The size of the window that the whole-app benchmarks draw into.
constexpr Size kBenchFrame{1136, 640};

/// Draws the current frame, and waits until the picture is made.
inline void drawInto(Window& window) {
    DrawList list;
    list.reset(kBenchFrame, window.getPixelsPerPoint());
    Director::shared().draw(list);
    if (window.show(list)) awaitPicture(window);
}

/// A game whose every frame is drawn, and counted as a paced loop would: as its sixtieth of a second, or as what it
/// really took if that is more.
class TimedGame final : public Game {
public:
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;

    /// The first frame counts from the given time, which by default is before the app launches.
    TimedGame(Window& window, Start start, const Options& options, Clock::time_point launch = Clock::now())
        : Game(start, options), m_window(window), m_lastFrame(launch) {}

    /// The frames from here on are the ones that count.
    void restartClock() {
        m_lastFrame = Clock::now();
        m_taken = m_planned = {};
    }

    /// The time taken since the clock started, against the time that the frames planned.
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
