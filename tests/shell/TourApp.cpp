// What can appear over any scene.

#include "data/player/Status.h"
#include "shell/ValdruneMainLayer.h"
#include "shell/WaitingLayers.h"
#include "support/Tour.h"

namespace {

void runOutOfEnergy(Game& game) {
    ValdruneMainLayer::showNotEnoughPrompt(Status::Energy);
    game.settle();
}

void awaitShutdown(Game& game) {
    game.server().push(50004);
    game.server().push(51007);
    game.advance(1s);
}

void queueForLogin(Game& game) {
    // The refusal must be in place before the tap that sends the login.
    game.server().failNext(40002, 20023);
    game.tap("start");
    game.server().run("login-queue", 128);
    game.settle();
}

// The reply never comes, so the function ends right after the tap and does not settle.
void awaitSilentServer(Game& game) {
    game.server().withholdNext(40001);
    game.tap("start");
}

// Presses and lifts by hand and then goes step by step, to stop as soon as the loading layer
// exists; the half second after that lets it show some progress.
void awaitCity(Game& game) {
    game.press(game.locate("start"));
    game.lift(game.locate("start"));
    game.stepUntil([&] { return game.find<ValdruneLoadingLayer>(); });
    game.advance(500ms);
}

void meetSimulation(Game& game) {
    game.java().showDialogs();
    game.tap("qq_login");
}

// The stops that tap "start" or a login button begin at the welcome, where those buttons are. The
// options in the last field choose which kind of login it offers.
const Tour kTour("app", {
                            {"question", runOutOfEnergy},
                            {"shutdown", awaitShutdown},
                            {"login_queue", queueForLogin, Game::Start::Welcome, {.loginType = 3}},
                            {"connecting", awaitSilentServer, Game::Start::Welcome},
                            {"loading", awaitCity, Game::Start::Welcome},
                            {"simulation", meetSimulation, Game::Start::Welcome, {.loginType = 12}},
                        });

} // namespace
