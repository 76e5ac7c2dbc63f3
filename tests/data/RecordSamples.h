#pragma once
/// What the tests of the decoded records share: the sample tables under a string table of the test's own, a signed-in
/// player, and the bytes of the blocks that many records contain.

#include "data/StartupTables.h"
#include "data/player/Player.h"
#include "engine/core/Files.h"
#include "support/Sandbox.h"
#include "support/Wire.h"
#include "yk/YkCanLoad.h"

#include <gmock/gmock.h>

#include <map>

namespace samples {

constexpr int64_t kSelf = 7;

/// Loads every table. Only the given keys have a text, so what a test expects stands in the test.
inline void loadTablesWithTexts(const std::map<std::string, std::string>& texts = {}) {
    std::string xml = "<strings>";
    for (const auto& [key, text] : texts) xml += "<string name='" + key + "'>" + text + "</string>";
    sandbox::writeDataFile("stringsRes.xml", xml + "</strings>");
    files::setSearchPaths({sandbox::dataFolder(), "en"});
    for (YkCanLoad* table : startupTables()) table->load();
    sandbox::clearLog();
}

inline Player* signInAs(int64_t id) {
    const auto player = makeRef<Player>();
    player->setID(id);
    Player::reset(player);
    return player;
}

/// A player without a title, whose city stands on that cell.
inline Wire summary(int64_t id, std::string_view nickname, int row = 0, int column = 0) {
    return Wire().i64(id).i32(-1).str(nickname).str("GB").i32({0, row, column, 1, 1, 0});
}

inline Wire contact(int64_t id, std::string_view nickname) {
    return summary(id, nickname).str("Owls").i64(100);
}

inline Wire resourceReward(int status, int64_t amount) {
    return Wire().i32({1, status}).i64(amount);
}

/// A march of the player "Ann" from her city at (10, 10) to (14, 18) that has just set out: a minute there, half a
/// minute at work, a minute back.
inline Wire march(int orderId, int64_t ownerId, int purpose) {
    Wire wire = Wire().i32({3, orderId}).i64(150'000).i64(150'000).i32({0, purpose, 10, 10, 14, 18});
    return wire.i64(0).i64(60'000).i64(30'000).i64(60'000).i32(0).i64(500).i32(201).add(
        summary(ownerId, "Ann", 10, 10));
}

/// Runs a decoder and expects it to use up exactly the given bytes.
template <class Record, class Base>
void decodeAll(const Ref<Record>& record, void (Base::*decode)(YkSocketBuffer*), const Wire& wire) {
    const auto buffer = wire.buffer();
    (record.get()->*decode)(buffer);
    EXPECT_FALSE(buffer->isBad());
    EXPECT_EQ(buffer->getRemaining(), 0u);
}

template <class Record>
Ref<Record> decoded(const Wire& wire) {
    const auto record = makeRef<Record>();
    decodeAll(record, &Record::decode, wire);
    return record;
}

/// Calls `decode` with every shorter form of the bytes, each of which must leave the buffer bad.
inline void forEveryCut(const Wire& wire, auto&& decode) {
    for (size_t length = 0; length < wire.bytes().size(); ++length) {
        const auto buffer = makeRef<YkSocketBuffer>(wire.bytes().substr(0, length));
        decode(buffer.get());
        ASSERT_TRUE(buffer->isBad()) << "cut at " << length;
    }
}

} // namespace samples
