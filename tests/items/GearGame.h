#pragma once
/// What the tests of gear, the forge and the inventory do again and again.

#include "support/FunctionBar.h"
#include "support/Refusals.h"
#include "support/Relogin.h"

/// Opens the inventory on a category's tab and touches the item.
void openItem(Game& game, const char* category, int itemId);
/// Gives the player a piece of gear, and returns its id.
int giveGear(Game& game, int gearId, int quality = 1);
/// Touches the card of one of the player's pieces in the topmost list.
void tapCard(Game& game, int gearDataId);

/// Has the request fail for each reason in turn after the taps, and expects its text or key and the same popups open.
void expectRefused(Game& game, int request, const std::vector<Target>& taps, const std::vector<Refusal>& refusals);
/// The tap is answered by the text or key, and sends nothing.
void expectTurnedDown(Game& game, const Target& button, const std::string& text);
