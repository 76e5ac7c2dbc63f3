#pragma once

#include "data/player/Player.h"
#include "support/Game.h"

/// Cuts the connection and waits until the login has replaced the player.
inline void loseConnection(Game& game) {
    const Ref<Player> before = Player::getInstance();
    game.server().closeConnection();
    game.stepUntil([&] { return Player::getInstance() != before; });
    game.settle();
}
