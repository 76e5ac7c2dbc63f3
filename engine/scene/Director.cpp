/*
 * Runs a frame in a fixed order and brings scenes on and off the stage at set points in it.
 * Requests for a new scene or for the end are only noted when made, so a handler does not tear
 * down the scene it is running in. During a fade `m_scene` is already the incoming scene, the fade
 * holds the outgoing one, and input stays off until the fade is over.
 */
#include "engine/scene/Director.h"

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Action.h"

#include <algorithm>
#include <cmath>

Director& Director::shared() {
    // Never destroyed: nodes held by other statics still reach for it while the process exits.
    static Director& director = *new Director;
    return director;
}

void Director::replaceScene(Scene* scene, float fadeSeconds) {
    if (!verify(scene != nullptr, "the scene is null")) return;
    m_request = Request{scene, fadeSeconds};
    m_ended = false;
}

void Director::runFrame(float dt, DrawList* list) {
    runPostedCalls();
    if (m_animating && !m_endRequested) {
        m_scheduler.update(dt);
        advanceFade(dt);
        // After `advanceFade`, so a fade that begins here is first drawn at elapsed 0, without any
        // black.
        switchScene();
        if (list) draw(*list);
    }
    // Outside the check for animation, so a stopped program can still end.
    if (m_endRequested) shutDown();
    Object::endFrame();
}

void Director::draw(DrawList& list) {
    if (!m_fade) {
        if (m_scene) m_scene->visit(list, {});
        return;
    }
    const float progress = m_fade->elapsed / m_fade->duration;
    if (Scene* shown = progress < 0.5f ? m_fade->outgoing : m_scene) shown->visit(list, {});
    // Darkness rises from 0 to 255 at the halfway point, where the scenes change places unseen,
    // and falls again: progress 0.25 and 0.75 both give 128.
    const auto darkness = static_cast<std::uint8_t>(std::lround(255 * (1 - std::abs(2 * progress - 1))));
    list.addRect({}, Rect({}, m_windowSize), {0, 0, 0, darkness});
}

void Director::post(std::function<void()> call) {
    const std::lock_guard lock(m_postedMutex);
    m_posted.push_back(std::move(call));
}

void Director::stopAnimation() {
    m_animating = false;
    m_input.cancelAllTouches();
}

void Director::runPostedCalls() {
    std::vector<std::function<void()>> calls;
    {
        // The lock covers the swap only. A call may thus post another without a deadlock, and that
        // one waits for the next frame.
        const std::lock_guard lock(m_postedMutex);
        calls.swap(m_posted);
    }
    for (const auto& call : calls) call();
}

void Director::advanceFade(float dt) {
    if (!m_fade) return;
    m_fade->elapsed += dt;
    if (hasReached(m_fade->elapsed, m_fade->duration)) finishFade();
}

void Director::finishFade() {
    retire(std::exchange(m_fade, std::nullopt)->outgoing);
    m_input.setEnabled(true);
    m_scene->finishEntering();
}

void Director::switchScene() {
    if (!m_request) return;
    const Request request = *std::exchange(m_request, std::nullopt);
    if (request.scene == m_scene) return;

    // A fade that is overtaken ends here: its old scene goes, and its new one, which never finishes entering, fades
    // out.
    if (m_fade) retire(std::exchange(m_fade, std::nullopt)->outgoing);
    // The reference keeps the old scene alive until it has been retired.
    const Ref<Scene> outgoing = std::exchange(m_scene, request.scene);
    m_input.setEnabled(false);
    if (request.fadeSeconds > 0) {
        m_fade = Fade{outgoing, request.fadeSeconds};
        // The new scene enters while the old one is still on stage; `finishEntering` waits for the
        // end of the fade.
        m_scene->enterStage();
        return;
    }
    retire(outgoing);
    m_input.setEnabled(true);
    m_scene->enterStage();
    m_scene->finishEntering();
}

void Director::shutDown() {
    m_input.cancelAllTouches();
    if (m_fade) retire(std::exchange(m_fade, std::nullopt)->outgoing);
    retire(std::exchange(m_scene, nullptr));
    m_request.reset();
    // A fade cut short here would otherwise leave the input off for the next scene.
    m_input.setEnabled(true);
    m_endRequested = false;
    m_ended = true;
}

void Director::retire(Scene* scene) {
    if (!scene) return;
    // Leaving comes first, so `cleanup` also clears actions and timers that an exit handler has
    // started.
    scene->leaveStage();
    scene->cleanup();
}
