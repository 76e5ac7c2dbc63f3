#pragma once
/// Short texts that many records and screens put together in the same way.

#include <cstdint>
#include <string>
#include <string_view>

/// Milliseconds as "01:02:05".
std::string clockText(int64_t millis);
/// "Remain:01:02:05", from a text key and the client time at which the countdown ends. It stops at zero.
std::string countdownText(std::string_view labelKey, int64_t endTime);
/// "Farm Lv3".
std::string nameWithLevel(std::string_view name, int64_t level);
