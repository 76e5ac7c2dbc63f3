#pragma once
/// The blocks that the blackjack messages share.

#include "data/casino/Blackjack.h"
#include "protocol/Blocks.h"

/// Never null; without a game, one whose id is -1.
inline Blackjack* currentGame() {
    return orThrowaway(Blackjack::getInstance());
}

/// Reads a game and makes it the current one. False if it was cut short.
inline bool readGame(YkSocketBuffer* reply) {
    const Ref<Blackjack> game = readRecord<Blackjack>(reply);
    if (game) Blackjack::reset(game);
    return static_cast<bool>(game);
}

/// The same behind a flag.
inline bool readOptionalGame(YkSocketBuffer* reply) {
    return reply->readFlag() && readGame(reply);
}
