#pragma once

#include "engine/core/Clock.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "support/Game.h"

#include <ctime>

/// A developed player's game, whose own work is timed: everything up to the draw list, without rasterising it and
/// without the stand-in's share of each frame.
class MeasuredGame final : public Game {
public:
    MeasuredGame() : Game(Start::City, {.developed = true}) {}

    /// Waits for the reply to what was sent. No time passes, so it is not handled yet.
    void awaitReply() { runFrame(0s); }

    /// The time that each frame of the action took, in 60 Hz frames. The action's own time counts towards the first.
    std::vector<double> measure(int frames, const std::function<void()>& action = nullptr) {
        constexpr double kFrameSeconds = 1.0 / 60;
        std::vector<double> shares;
        for (int frame = 0; frame < frames; ++frame) {
            const double start = threadSeconds();
            if (frame == 0 && action) action();
            m_list.reset(Director::shared().getWindowSize(), 1);
            Director::shared().runFrame(static_cast<float>(kFrameSeconds), &m_list);
            shares.push_back((threadSeconds() - start) / kFrameSeconds);
            advanceVirtualClock(16'667us);
        }
        return shares;
    }

private:
    /// What this thread has computed, so that other programs on the machine do not count.
    static double threadSeconds() {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
    }

    DrawList m_list;
};
