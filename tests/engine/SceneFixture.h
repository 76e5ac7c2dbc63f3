/*
 * Puts an empty scene on the shared director before a test and ends the director afterwards. Scene
 * changes and the end only take effect in a frame, so each is followed by one of zero length.
 * Tests build on that scene and advance time in fixed steps.
 */
#pragma once
/// A fixture with an empty scene on stage, frames to run and one finger.

#include "engine/scene/Director.h"

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

class SceneFixture : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        scene = Scene::create();
        director.replaceScene(scene);
        director.runFrame(0);
    }
    void TearDown() override {
        director.end();
        director.runFrame(0);
    }

    template <class T = Node, class... Arguments>
    T* add(Arguments&&... arguments) {
        T* node = makeTemporary<T>(std::forward<Arguments>(arguments)...);
        scene->addChild(node);
        return node;
    }
    void run(float seconds) {
        // Rounds to the nearest whole frame, so 0.7 seconds is 42 frames. Truncating could lose a
        // frame to float error.
        for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) director.runFrame(kFrame);
    }
    void tap(Point point) {
        input.touchBegan(0, point);
        input.touchEnded(0, point);
    }
    /// What has been noted since the last call.
    std::vector<std::string> taken() { return std::exchange(notes, {}); }

    Director& director = Director::shared();
    InputDispatcher& input = director.getInput();
    Scene* scene = nullptr;
    std::vector<std::string> notes;
};
