// The platform's events, made up here, on their way to the engine.

#include "engine/backend/EventLoop.h"

#include "SceneFixture.h"
#include "engine/backend/Keyboard.h"
#include "engine/backend/Window.h"
#include "engine/scene/Director.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Scale9Sprite.h"

#include <SDL2/SDL.h>
#include <gmock/gmock.h>

namespace {

// Times are passed in because the tests turn on how close an Enter lies to the text around it.
SDL_Event key(SDL_Keycode code, Uint32 time, Uint16 modifiers = 0) {
    SDL_Event event{.type = SDL_KEYDOWN};
    event.key.timestamp = time;
    event.key.keysym.sym = code;
    event.key.keysym.mod = modifiers;
    return event;
}

SDL_Event text(Uint32 type, const char* characters, Uint32 time) {
    SDL_Event event{.type = type};
    event.text.timestamp = time;
    // SDL_strlcpy cuts the text to fit the event's fixed array and still ends it with a zero.
    SDL_strlcpy(event.text.text, characters, sizeof event.text.text); // both kinds keep their text in this place
    return event;
}

using Typing = SceneFixture;

TEST_F(Typing, TheEnterThatCommitsACompositionDoesNotEndTheEditing) {
    const auto window = Window::openOffscreen({100, 100}, {100, 100});
    auto* box = add<EditBox>(Size{80, 20}, makeTemporary<Scale9Sprite>());
    box->beginEditing();
    Keyboard keyboard;
    const auto send = [&](std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& event : events) keyboard.handle(event);
    };

    // The Enter comes before its text with the same time, 500, and must count as part of the
    // commit.
    send({text(SDL_TEXTEDITING, "wang", 100), key(SDLK_RETURN, 500), text(SDL_TEXTINPUT, "王", 500)});
    // Here the order is reversed: the Enter follows the committed text by 2 ms and still must not
    // end the editing.
    send({text(SDL_TEXTEDITING, "guo", 900), text(SDL_TEXTINPUT, "国", 1500), key(SDLK_RETURN, 1502)});
    ASSERT_TRUE(box->isEditing());
    // Copy and paste turn "王国" into "王国王国", and Backspace takes one whole character, leaving
    // "王国王".
    send({key(SDLK_c, 2000, KMOD_LCTRL), key(SDLK_v, 2100, KMOD_LCTRL), key(SDLK_BACKSPACE, 2200)});
    // Text and Enter share a time again, but no composition came before, so this Enter does end
    // the editing.
    send({text(SDL_TEXTINPUT, "!", 2500), key(SDLK_RETURN, 2500)});
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(box->getText(), "王国王!");
}

/// Notes what it is told, and answers each step with the platform's next event.
class Witness final : public Scene, public Application {
public:
    std::vector<std::string> notes;

    bool onLaunched() override {
        listenForTouches(0);
        setBackKeyEnabled(true);
        Director::shared().replaceScene(this);
        return true;
    }
    // Posting waits until the scene has entered, so that it is there to receive the touches. Later
    // events are posted from the callbacks, which fixes their order.
    void onEnterFinished() override {
        click(20, 50); // on the left bar
        click(110, 40);
        SDL_Event wheel{.type = SDL_MOUSEWHEEL};
        wheel.wheel.preciseY = -1;
        post(wheel);
        post(key(SDLK_ESCAPE, 0));
        postWindow(SDL_WINDOWEVENT_MINIMIZED);
        postWindow(SDL_WINDOWEVENT_HIDDEN);
    }
    void onTouchEnded(const Touch& touch) override { note("tap", touch.location); }
    // The comma runs note, which returns nothing, and then yields true.
    bool onWheel(const Point& /*location*/, const Point& drag) override { return note("wheel", drag), true; }
    void onBackKey() override { notes.emplace_back("back"); }
    void onBackground() override {
        notes.emplace_back("background");
        postWindow(SDL_WINDOWEVENT_RESTORED);
    }
    void onForeground() override {
        notes.emplace_back("foreground");
        post({.type = SDL_QUIT});
    }
    void onExit() override { notes.emplace_back("exit"); }

    // Must be set before the loop runs, since click stamps it on both of its events.
    Uint32 windowId = 0;

private:
    // Rounding keeps small float errors from the scaling out of the compared strings.
    void note(const std::string& what, Point where) {
        notes.push_back(what + " " + std::to_string(std::lround(where.x)) + " " + std::to_string(std::lround(where.y)));
    }
    // SDL copies the event into its queue, so the address of a parameter will do.
    static void post(SDL_Event event) { SDL_PushEvent(&event); }
    static void postWindow(Uint8 what) {
        SDL_Event event{.type = SDL_WINDOWEVENT};
        event.window.event = what;
        post(event);
    }
    void click(int x, int y) const {
        post({.button = {SDL_MOUSEBUTTONDOWN, 0, windowId, 0, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, x, y}});
        post({.button = {SDL_MOUSEBUTTONUP, 0, windowId, 0, SDL_BUTTON_LEFT, SDL_RELEASED, 1, 0, x, y}});
    }
};

TEST(EventLoop, MouseKeysAndMinimisingReachTheApplicationInAWindowWithBars) {
    // The 100 by 100 scene is scaled by 2 to fill the height of 200, which leaves a bar of 50 on
    // the left and on the right.
    const auto window = Window::openOffscreen({100, 100}, {300, 200});
    ASSERT_TRUE(window);
    Director::shared().setWindowSize({100, 100});
    const auto witness = makeRef<Witness>();
    witness->windowId = SDL_GetWindowID(SDL_RenderGetWindow(window->getRenderer()));
    EXPECT_TRUE(runEventLoop(*window, *witness));
    // The click at 20 falls on a bar and leaves no note. The one at (110, 40) becomes x = (110 -
    // 50) / 2 = 30 and y = 100 - 40 / 2 = 80. Minimised and hidden together give a single
    // "background".
    EXPECT_THAT(witness->notes,
                testing::ElementsAre("tap 30 80", "wheel 0 60", "back", "background", "foreground", "exit"));
}

} // namespace
