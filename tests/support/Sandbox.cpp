/*
 * Prepares the process-wide state that tests rely on and keeps the log for them to query. enter()
 * installs the log sink first, so that the later steps are recorded too; after that the data
 * folder is whatever the files module has as its writable path. The recorded lines are shared
 * between the sink and the query functions under one mutex.
 */
#include "support/Sandbox.h"

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "support/Paths.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace sandbox {
namespace {

struct RecordedLog {
    std::mutex mutex;
    std::vector<std::string> lines;
};

/// Never destroyed: objects that die at exit may still log.
RecordedLog& recorded() {
    static auto* log = new RecordedLog;
    return *log;
}

std::string makeDataFolder() {
    // An inherited folder returns before the clean-up is registered, so a child process does not
    // delete the folder of its parent.
    if (const char* inherited = std::getenv("VALDRUNE_TEST_DATA")) return inherited;
    // Static, because the exit handler has no captures and runs long after this function; mkdtemp
    // fills in the X's in place.
    static std::string folder = std::filesystem::temp_directory_path() / "valdrune-test-XXXXXX";
    if (!mkdtemp(folder.data())) std::abort();
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
    return folder;
}

} // namespace

void enter() {
    const bool echo = std::getenv("VALDRUNE_TEST_LOG") != nullptr;
    setLogSink([echo](const std::string& line) {
        if (echo) std::fprintf(stderr, "%s\n", line.c_str());
        const std::scoped_lock lock(recorded().mutex);
        recorded().lines.push_back(line);
    });
    files::setResourceRoot(paths::contentFolder());
    files::setWritablePath(makeDataFolder());
    // This reads the writable path back, so it has to follow the line that sets it.
    files::setSearchPaths({files::writablePath()});
    useVirtualClock(kStartMillis);
    pinRandomSeed(1);
}

std::string dataFolder() {
    return files::writablePath();
}

void writeDataFile(const std::string& name, std::string_view bytes) {
    if (!files::replace(dataFolder() + name, bytes)) std::abort();
}

std::vector<std::string> logLines() {
    const std::scoped_lock lock(recorded().mutex);
    // The copy is made while the lock is held, so callers can walk it while other threads log.
    return recorded().lines;
}

bool logged(std::string_view text) {
    return std::ranges::any_of(logLines(), [&](const std::string& line) { return line.find(text) != line.npos; });
}

void clearLog() {
    const std::scoped_lock lock(recorded().mutex);
    recorded().lines.clear();
}

} // namespace sandbox
