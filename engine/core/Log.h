#pragma once

#include <functional>
#include <source_location>
#include <string>
#include <string_view>

/// Writes one line to the log. Any thread may call it.
[[gnu::format(printf, 1, 2)]] void logLine(const char* format, ...);

/// Sends the log somewhere other than standard error. The sink is never called by two threads at once.
void setLogSink(std::function<void(const std::string&)> sink);

void logFailedAssertion(std::string_view message, const std::source_location& where = std::source_location::current());

/// The assertion: logs a broken expectation and lets the program go on. Returns whether it held.
inline bool verify(bool holds, std::string_view message,
                   const std::source_location& where = std::source_location::current()) {
    if (!holds) logFailedAssertion(message, where);
    return holds;
}
