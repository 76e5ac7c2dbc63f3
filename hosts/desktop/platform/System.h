#pragma once

#include <chrono>
#include <optional>
#include <stop_token>
#include <string>

/// What the simulated platform needs of the operating system.
namespace desktop {

/// 32 hexadecimal digits that owe nothing to the game's seeded generator.
std::string randomToken();

/// Sends a line to a port on loopback and returns the line that comes back; none if it does not within `patience` of
/// real time, or once `stop` is requested.
std::optional<std::string> exchangeLine(int port, const std::string& line, std::chrono::milliseconds patience,
                                        std::stop_token stop = {});

/// Hands the address to the desktop's opener, without a shell. False if there is no opener.
bool openInBrowser(const std::string& url);

} // namespace desktop
