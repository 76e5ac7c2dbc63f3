#pragma once
/// Speaking in a chat room, for the scripted players.

#include "standin/state/Player.h"

namespace standin {

/// The room of the player's alliance, or of the kingdom channel that the player listens to.
std::string roomOf(const Player& player, bool alliance);
/// Adds a line and pushes it to all who listen, the speaker too.
void say(const Player& speaker, const std::string& room, const std::string& text);

} // namespace standin
