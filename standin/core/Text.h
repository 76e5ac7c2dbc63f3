#pragma once
/// Small helpers for texts, files and the log.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

/// The whole text as a decimal number.
std::optional<std::int64_t> toNumber(std::string_view text);
/// The pieces between separators; none for an empty text.
std::vector<std::string> split(std::string_view text, char separator);
/// Takes the first complete line, without its line end, out of `buffer`.
std::optional<std::string> takeLine(std::string& buffer);
/// The number of characters of a UTF-8 text.
int characterCount(std::string_view text);

std::optional<std::string> readFile(const std::string& path);

/// Goes to standard error; standard output belongs to the control channel. Never pass a message body.
void logLine(const std::string& line);

} // namespace standin
