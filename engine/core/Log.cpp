/*
 * Formats a printf-style line, then hands it under one lock to the installed sink, or to standard
 * error while there is none. Failed assertions take the same path.
 */
#include "engine/core/Log.h"

#include "engine/core/Text.h"

#include <cstdio>
#include <mutex>

namespace {

struct Log {
    std::mutex mutex;
    std::function<void(const std::string&)> sink;
};

/// Never destroyed: threads and destructors may log while the process ends.
Log& theLog() {
    static auto* log = new Log;
    return *log;
}

} // namespace

void logLine(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::string line = strFormatList(format, arguments);
    va_end(arguments);

    Log& log = theLog();
    // Held while the sink runs, so a sink must not call `logLine` or `setLogSink` itself: the
    // mutex is not recursive and the thread would block on its own lock.
    const std::scoped_lock lock(log.mutex);
    if (log.sink) {
        log.sink(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

void setLogSink(std::function<void(const std::string&)> sink) {
    const std::scoped_lock lock(theLog().mutex);
    theLog().sink = std::move(sink);
}

void logFailedAssertion(std::string_view message, const std::source_location& where) {
    logLine("Assert failed: %s (%s:%u, %s)", std::string(message).c_str(), where.file_name(), where.line(),
            where.function_name());
}
