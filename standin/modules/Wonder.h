#pragma once
/// Handing the wonder and its titles over, for the scripted players.

#include "standin/state/Player.h"

namespace standin {

/// Ends the old reign with all its titles and sends home the garrison of any other alliance. Null leaves it vacant.
void crown(Player* king);
/// The time until the reign's first truce.
Millis timeToWinWonder();

} // namespace standin
