#pragma once

#include "RawClient.h"
#include "support/StandIn.h"

#include <gtest/gtest.h>

#include <string_view>

/// A signed-in player whose replies and pushes are read by the client's own record decoders into its own `Player`.
///
/// A shape spells a message: `i` int32, `l` int64, `s` string, `[...]` a count and that many, `(...)` a flag and that
/// much when it is set, and a capital for each block of the table in Visitor.cpp. The bytes must fit it exactly.
class Visitor : public testing::Test {
protected:
    /// Loads the tables and signs in; call it after the commands that shape the player.
    void signIn();

    void succeeds(const Wire& request, std::string_view shape);
    void fails(const Wire& request, int reason, std::string_view shape = "");
    /// Reads the pushes that have arrived and returns their ids.
    std::vector<int> readPushes();
    /// Moves the clocks of both sides.
    void advance(std::chrono::milliseconds time);
    /// What the client has worked out from all it was sent is what the stand-in holds.
    void expectInStep();

    int64_t number(const std::string& path) { return std::stoll(m_server.get(path)); }

    StandIn m_server;
    RawClient m_client{m_server.gamePort()};
};
