#pragma once
/// Runs the frames and switches the scenes. It needs no window: a host or a test gives it time and input.

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/scene/InputDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scheduler.h"

#include <functional>
#include <mutex>
#include <optional>
#include <vector>

class DrawList;

class Director {
public:
    static Director& shared();

    /// The size of the frame in points, which is also the design size. Set it before the first layer is made.
    void setWindowSize(const Size& size) { m_windowSize = size; }
    Size getWindowSize() const { return m_windowSize; }

    /// Shows a scene, the first one too, from the next frame's switching point on; the last request wins.
    /// A fade goes to black and back in that many seconds, without touches or keys.
    void replaceScene(Scene* scene, float fadeSeconds = 0);
    /// During a fade, the scene that is coming in.
    Scene* getRunningScene() const { return m_scene; }
    /// Whether a replacement is waiting or fading.
    bool isSwitchingScenes() const { return m_request || m_fade; }

    /// One frame: posted calls, actions, timers, the scene switch, drawing (given a list), then the temporaries go.
    void runFrame(float dt, DrawList* list = nullptr);
    /// Adds the present picture to the list, without advancing anything.
    void draw(DrawList& list);

    /// Has the function called on the main thread at the start of the next frame. Any thread may post.
    void post(std::function<void()> call);

    /// While stopped, frames run the posted calls only: engine time stands still and is not made up for.
    void stopAnimation();
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }

    /// Exits and releases the scene when the present (or else the next) frame ends, so a handler may call it.
    void end() { m_endRequested = true; }
    /// True from then until another scene is requested; the host leaves its loop on it.
    bool hasEnded() const { return m_ended; }

    InputDispatcher& getInput() { return m_input; }
    Scheduler& getScheduler() { return m_scheduler; }

private:
    struct Request {
        Ref<Scene> scene;
        float fadeSeconds;
    };
    struct Fade {
        Ref<Scene> outgoing;
        float duration;
        float elapsed = 0;
    };

    Director() = default;

    void runPostedCalls();
    void advanceFade(float dt);
    void finishFade();
    void switchScene();
    void shutDown();
    static void retire(Scene* scene);

    Size m_windowSize{1136, 640};
    Scheduler m_scheduler;
    InputDispatcher m_input;
    Ref<Scene> m_scene;
    std::optional<Request> m_request;
    std::optional<Fade> m_fade;
    bool m_animating = true;
    bool m_endRequested = false;
    bool m_ended = false;

    std::mutex m_postedMutex;
    std::vector<std::function<void()>> m_posted;
};
