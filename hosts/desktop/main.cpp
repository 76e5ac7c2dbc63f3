#include "engine/audio/Audio.h"
#include "engine/backend/EventLoop.h"
#include "engine/backend/Speaker.h"
#include "engine/backend/Window.h"
#include "engine/core/Files.h"
#include "engine/scene/Director.h"
#include "hosts/desktop/Greeting.h"
#include "hosts/desktop/Options.h"

#include <cstdlib>

int main(int argc, char** argv) {
    Options options;
    if (const auto exitStatus = options.read(argc, argv)) return *exitStatus;
    files::setResourceRoot(options.contentFolder);
    files::setWritablePath(options.dataFolder);

    const auto window = Window::open("Valdrune", options.frame);
    if (!window) return EXIT_FAILURE;
    Director::shared().setWindowSize(options.frame);
    Audio::shared().setDevice(openSpeaker());

    Greeting application;
    const bool launched = runEventLoop(*window, application);
    Audio::shared().end();
    return launched ? EXIT_SUCCESS : EXIT_FAILURE;
}
