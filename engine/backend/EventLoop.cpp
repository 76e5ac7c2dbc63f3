/*
 * Drives the director from SDL: waiting events are handled first, then one frame is run, and the
 * thread sleeps until the next is due. In the background the loop blocks on events instead and
 * runs no frames until the window is back or a quit arrives. The left mouse button acts as a
 * single finger, in world points with y upwards.
 */
#include "engine/backend/EventLoop.h"

#include "engine/backend/Keyboard.h"
#include "engine/backend/Window.h"
#include "engine/scene/Director.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kFrameInterval = std::chrono::microseconds(16'667);
constexpr int kMouseFinger = 0;
constexpr float kPointsPerWheelNotch = 60;

class EventLoop {
public:
    EventLoop(Window& window, Application& application) : m_window(window), m_application(application) {}

    void run() {
        while (!m_director.hasEnded()) {
            // After a quit it polls even in the background, since a blocking wait would keep
            // hasEnded from being checked.
            SDL_Event event;
            while (m_inBackground && !m_closing ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) handle(event);
            runFrame();
            std::this_thread::sleep_until(m_nextFrame);
        }
    }

private:
    void runFrame() {
        const auto now = Clock::now();
        const std::chrono::duration<float> elapsed = now - std::exchange(m_lastFrame, now);
        // Counts on from the time the frame was due, so waking late does not slow the pace: due at
        // 100 ms and run at 101, the next is due at 116.667. When a whole interval has been
        // missed, the next frame follows at once and no backlog builds up.
        m_nextFrame = std::max(m_nextFrame + kFrameInterval, now);

        m_list.reset(m_director.getWindowSize(), m_window.getPixelsPerPoint());
        m_director.runFrame(elapsed.count(), &m_list);
        if (m_director.isAnimating() && !m_closing) m_window.show(m_list);
        m_keyboard.followEntry(m_window);
    }

    void handle(const SDL_Event& event) {
        InputDispatcher& input = m_director.getInput();
        switch (event.type) {
        case SDL_QUIT:
            m_closing = true;
            m_director.end();
            break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // After such a reset SDL no longer vouches for what the textures held, so the copies
            // cannot be drawn from again.
            Texture::dropDeviceCopies();
            m_window.invalidate();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleButton(event.button); break;
        case SDL_MOUSEMOTION:
            // Updated without a button held too, because wheel events are sent with this position.
            m_pointer = toWorld(event.motion.x, event.motion.y);
            if (event.motion.state & SDL_BUTTON_LMASK) input.touchMoved(kMouseFinger, m_pointer);
            break;
        case SDL_MOUSEWHEEL:
            // The sign is turned round: one notch of 1 becomes -60 points.
            input.wheel(m_pointer, Point{event.wheel.preciseX, event.wheel.preciseY} * -kPointsPerWheelNotch);
            break;
        default: m_keyboard.handle(event);
        }
    }

    void handleButton(const SDL_MouseButtonEvent& button) {
        if (button.button != SDL_BUTTON_LEFT) return;
        m_pointer = toWorld(button.x, button.y);
        // A release counts wherever it happens, so a drag that leaves the frame still ends.
        if (button.state == SDL_RELEASED)
            m_director.getInput().touchEnded(kMouseFinger, m_pointer);
        else if (Rect({}, m_director.getWindowSize()).contains(m_pointer)) // not on the bars
            m_director.getInput().touchBegan(kMouseFinger, m_pointer);
        m_keyboard.followEntry(m_window); // keys may already be waiting behind the click
    }

    void handleWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: setInBackground(true); break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: setInBackground(false); [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: m_window.invalidate(); break;
        default: break;
        }
    }

    void setInBackground(bool inBackground) {
        // Being hidden and being minimised may both be reported; the application is told only when
        // the state really changes.
        if (std::exchange(m_inBackground, inBackground) == inBackground) return;
        if (inBackground) return m_application.onBackground();
        m_lastFrame = Clock::now(); // the time away is not made up for
        m_application.onForeground();
    }

    /// SDL has already taken the window's scale and bars out.
    Point toWorld(int x, int y) const {
        // SDL counts y down from the top: with a height of 600, a y of 100 becomes 500.
        return {static_cast<float>(x), m_director.getWindowSize().height - static_cast<float>(y)};
    }

    Window& m_window;
    Application& m_application;
    Director& m_director = Director::shared();
    Keyboard m_keyboard;
    DrawList m_list;
    Point m_pointer;
    Clock::time_point m_lastFrame = Clock::now();
    Clock::time_point m_nextFrame = m_lastFrame;
    bool m_inBackground = false;
    bool m_closing = false;
};

} // namespace

bool runEventLoop(Window& window, Application& application) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // What the window went through while it was being made says nothing of its present state.
    SDL_PumpEvents();
    // Flushing removes only what is already queued, hence the pump before it. A stale minimise
    // event would otherwise put the loop in the background.
    SDL_FlushEvent(SDL_WINDOWEVENT);
    if (!application.onLaunched()) return false;
    // Built only after the launch, so that the time spent launching is not counted into the first
    // frame.
    EventLoop(window, application).run();
    return true;
}
