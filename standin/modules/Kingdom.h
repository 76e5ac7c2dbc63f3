#pragma once
/// What the scripted players can be made to do.

#include "standin/state/Player.h"

namespace standin {

/// Sends a rival's army against a city, to arrive after `way`.
void raid(Player& rival, const Player& target, Millis way);
/// A rival whose city was attacked rebuilds after a while, and strikes back at a person.
void provoke(const Player& rival, const Player& attacker);
/// Puts an army of the player's before the nearest lair.
void waitAtLair(Player& player);
/// Fills the player's mailboxes with a mail of every kind.
void fillMailboxes(Player& player, Player& ally, Player& enemy);

} // namespace standin
