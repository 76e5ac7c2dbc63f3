#pragma once
/// Walks a screen through the ways in which the server can turn a request down.

#include "support/Game.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

struct Refusal {
    int reason;
    std::string text; ///< Or its key.
};

/// Has the request that `send` makes fail for each reason in turn, and expects its text.
inline void expectRefusals(Game& game, int request, const std::function<void()>& send,
                           const std::vector<Refusal>& refusals) {
    for (const auto& [reason, text] : refusals) {
        SCOPED_TRACE(testing::Message() << request << " refused with " << reason);
        game.server().failNext(request, reason);
        send();
        EXPECT_TRUE(game.shows(text)) << text;
    }
}
