#pragma once

#include <string>

/// Where this build keeps what tests run and read. Folders end in "/".
namespace paths {

std::string sourceFolder();
std::string buildFolder();
/// The generated resource root.
std::string contentFolder();
/// One of the build's programs, such as "valdrune-standin".
std::string program(const std::string& name);

} // namespace paths
