#include "data/settings/OwnFiles.h"
#include "engine/audio/Audio.h"
#include "engine/backend/EventLoop.h"
#include "engine/backend/Speaker.h"
#include "engine/backend/Window.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "hosts/desktop/Options.h"
#include "shell/GameShell.h"
#include "shell/ValdruneMainLayer.h"

#include <cstdio>
#include <cstdlib>

namespace {

/// The exit status of a game that ended so that a new start takes up a changed setting, such as its language.
constexpr int kExitToRestart = 3;

/// The file holds the last run. It stays open to the end, since objects that die at exit may still log.
void logToFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "we");
    if (!file) return logLine("cannot write %s", path.c_str());
    std::setvbuf(file, nullptr, _IOLBF, BUFSIZ);
    setLogSink([file](const std::string& line) { std::fprintf(file, "%s\n", line.c_str()); });
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (const auto exitStatus = options.read(argc, argv)) return *exitStatus;
    files::setResourceRoot(options.contentFolder);
    files::setWritablePath(options.dataFolder);

    const auto window = Window::open("Valdrune", options.frame);
    if (!window) return EXIT_FAILURE;
    logToFile(options.dataFolder + own_files::kLog);
    Director::shared().setWindowSize(options.frame);
    Audio::shared().setDevice(openSpeaker());

    SimulatedPlatform platform(options.platform);
    GameShell game;
    if (!runEventLoop(*window, game)) return EXIT_FAILURE;
    return ValdruneMainLayer::isRestartWanted() ? kExitToRestart : EXIT_SUCCESS;
}
