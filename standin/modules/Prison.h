#pragma once
/// Taking a hero prisoner and letting one go, with the pushes to both sides.

#include "standin/state/Player.h"

namespace standin {

/// The hero escapes by itself when the escape time has passed since `since`.
void captureHero(Player& captor, Player& victim, Millis since);
/// `how` is what the owner is told: Push::HeroBack, HeroReleased or HeroExecuted. Nothing happens to a free hero.
void freeHero(Player& owner, Push how);

} // namespace standin
