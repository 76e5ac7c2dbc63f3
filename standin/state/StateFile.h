#pragma once
/// Keeps the state in one JSON file, which is replaced by rename.

#include <optional>
#include <string>

namespace standin {

struct Player;

/// Loads the file if it exists and saves to it from now on. False, leaving the file alone, when it cannot be read.
bool openStateFile(const std::string& path);
/// Does nothing without a state file. False when the file could not be written; the old one is then intact.
bool saveState();

/// A saved field of a player as JSON, by a path such as "hero/level"; nothing when there is none.
std::optional<std::string> getField(Player& player, const std::string& path);
/// `value` is JSON; what does not parse is taken as a text. False when path or type do not fit.
bool setField(Player& player, const std::string& path, const std::string& value);

} // namespace standin
