#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// What every test process starts with: an empty data folder that is first on the search path, the generated content
/// as resource root, a virtual clock, a fixed seed and a recorded log.
namespace sandbox {

/// Where the virtual clock starts: 2027-01-15 08:00:00 UTC.
constexpr int64_t kStartMillis = 1'800'000'000'000;

/// Sets all that up; the tests' main() calls it. A child process that is given VALDRUNE_TEST_DATA shares that folder.
void enter();

/// Ends in "/".
std::string dataFolder();
void writeDataFile(const std::string& name, std::string_view bytes);

std::vector<std::string> logLines();
/// Whether some line of the log contains the text.
bool logged(std::string_view text);
void clearLog();

} // namespace sandbox
