#pragma once
/// The signed-in player's bonuses, for the definitions and records whose values depend on them.

#include "data/player/Player.h"

/// The sum over all sources, timed effects included; 0 while nobody is signed in.
inline int64_t ownBonus(EffectType type) {
    Player* player = Player::getInstance();
    return player ? player->getEffectParamFromAll(type, true) : 0;
}
