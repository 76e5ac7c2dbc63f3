#pragma once
/// A game with round numbers, so that tests can work out by hand what a player has, whatever the sample's balance.

#include "data/player/Player.h"
#include "support/Wire.h"

#include <gtest/gtest.h>

namespace tiny {

// Per worker and hour: 360 food, 1,800 silver, 100 ore, 2.5 militia. The stronghold holds 1,000 silver.
constexpr int kStronghold = 0, kFarm = 4;
constexpr int kDrill = 1; // A research; it unlocks the knight.
constexpr int kGuard = 11, kKnight = 12, kLancer = 13, kSpikes = 51;
constexpr int kChip = 100, kBanner = 101, kDrum = 102, kRuby = 900;
constexpr int kSword = 10, kBoots = 13;
constexpr int kIron = 7;    // A gear craft.
constexpr int kSteward = 1; // A wonder title.
constexpr int kUnknownId = 9999;
constexpr int64_t kOwnId = 7'000'000'001;

Wire gear(int id, int gearId, bool isUsed, int gem = -1);
Wire timedEffect(EffectType type, int param, int64_t remaining);
/// A player as `decodeBasic` reads it, whose city is at row 10, column 20.
Wire summary(int64_t id, std::string_view nickname);
Wire list(std::initializer_list<Wire> entries);

/// A login record: a newcomer with nothing but a stronghold, until a test sets more.
struct Login {
    std::string account = "12#ada";
    int64_t food = 1000, silver = 900;
    int farmers = 0, merchants = 0, miners = 0, officers = 0;
    int energy = 10;
    int goldCharged = 0;
    int64_t allianceId = -1;
    int64_t shutdown = 0;
    int title = -1;
    Wire gear = list({});
    Wire hero = Wire().i32(0);
    Wire buildings = Wire().i32({1, kStronghold, 1});
    Wire orders = list({});
    Wire effects = list({});
    Wire researches = list({});
    Wire troops = list({});

    /// Has a bonus from every lasting source but prestige, and troops that eat 900 food an hour.
    static Login veteran();
    Wire wire() const;
};

/// Loads the tiny game's tables before each test.
class Test : public testing::Test {
protected:
    void SetUp() override;
    static Player& signIn(const Login& login = {});
};

/// Runs a decoder over the bytes and expects it to use them up exactly.
void feed(const Wire& wire, auto&& decode) {
    const auto buffer = wire.buffer();
    decode(buffer.get());
    EXPECT_FALSE(buffer->isBad()) << wire;
    EXPECT_EQ(buffer->getRemaining(), 0u) << wire;
}

template <class Result>
void feed(const Wire& wire, Player& player, Result (Player::*decode)(YkSocketBuffer*)) {
    feed(wire, [&](YkSocketBuffer* buffer) { (player.*decode)(buffer); });
}

/// Applies a notice group.
void notify(std::initializer_list<Wire> notices);

/// Calls `read` with the root element of the text.
void withXml(const std::string& text, const std::function<void(const XmlElement&)>& read);

} // namespace tiny
