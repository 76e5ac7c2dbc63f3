/*
 * Checks the byte layout and failure handling of the socket buffer and the results of the Utils
 * helpers. Reading consumes a buffer from the front, so values are read back in the order they
 * were written. The unpacking test is one sequence: its steps share a version number and a path,
 * so they cannot be reordered.
 */
#include "yk/util/Utils.h"
#include "support/Sandbox.h"
#include "support/Wire.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(SocketBuffer, WritesAndReadsBigEndianFields) {
    const Ref<YkSocketBuffer> buffer = makeRef<YkSocketBuffer>();
    buffer->writeChar(-3);
    buffer->writeShort(-1);
    buffer->writeInt(258);
    buffer->writeLongLong(-2);
    buffer->writeString("abc");
    using namespace std::string_literals;
    // The s suffix keeps the whole literal; without it the expected text would end at the first
    // \0. The string is written as a four-byte length, 0 0 0 3, and then its text.
    EXPECT_EQ(buffer->getBytes(), "\xFD\xFF\xFF\0\0\1\2\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFE\0\0\0\3abc"s);
    EXPECT_EQ(buffer->readChar(), -3);
    EXPECT_EQ(buffer->readShort(), -1);
    EXPECT_EQ(buffer->readInt(), 258);
    EXPECT_EQ(buffer->readLongLong(), -2);
    EXPECT_EQ(buffer->readString(), "abc");
    EXPECT_FALSE(buffer->isBad());
}

TEST(SocketBuffer, AReadThatDoesNotFitSpoilsAllLaterOnes) {
    const Ref<YkSocketBuffer> buffer = Wire().i32({-5, INT32_MAX, 1000, 7}).buffer();
    // Takes -5 as the length, which gives an empty string and leaves the buffer good.
    EXPECT_EQ(buffer->readString(), "");
    EXPECT_FALSE(buffer->isBad());
    int entries = 0;
    // INT32_MAX is the entry count. The first entry takes 1000 as its string length with 4 bytes
    // left, which spoils the buffer and ends the loop.
    buffer->readList([&] { ++entries, buffer->readString(); });
    EXPECT_EQ(entries, 1);
    EXPECT_TRUE(sandbox::logged("read buffer short: 1000 bytes asked for, 4 left"));
    EXPECT_FALSE(sandbox::logged("Assert failed")) << "the decoder handles a short message";

    int kept = 3;
    buffer->readInto(kept);
    EXPECT_EQ(kept, 3);
    EXPECT_EQ(buffer->readInt(), -1);
}

TEST(Utils, NumbersAreCutAndNeverRounded) {
    using enum YkNumberToStringMode;
    const std::tuple<int64_t, YkNumberToStringMode, const char*> cases[] = {
        {3'725'000, HourMinuteSecond, "01:02:05"},
        {360'000'000, HourMinuteSecond, "100:00:00"},
        {3'725'000, MinuteSecond, "02:05"},
        {999, Abbreviated, "999"},
        {1999, Abbreviated, "1.9K"},
        {12'345'678, Abbreviated, "12.3M"},
        {-1500, Abbreviated, "-1.5K"},
        {0, SignedAbbreviated, "+0"},
        {2500, SignedAbbreviated, "+2K"},
        {-2'500'000, SignedAbbreviated, "-2M"},
        {125, Percent, "12%"},
        {-125, SignedPercent, "-12%"},
        {125, DecimalPercent, "12.5%"},
        {125, SignedDecimalPercent, "+12.5%"},
        {5, Text, ""},
    };
    // The last two arguments are where K and M start. Cutting goes toward zero: 1999 gives 1.9K,
    // and -125 tenths of a percent give -12%.
    for (const auto& [value, mode, text] : cases) EXPECT_EQ(Utils::Num2String(value, mode, 1000, 1'000'000), text);
    EXPECT_EQ(Utils::Num2String(1'234'567, Abbreviated), "1234567");
}

TEST(Utils, TextsAreMeasuredAndCheckedByCharacter) {
    EXPECT_EQ(Utils::textlen("a城ไ"), 3);
    // \xE5 opens a three-byte character that is cut off; the lone byte counts as one.
    EXPECT_EQ(Utils::textlen("a\xE5"), 2);
    EXPECT_FALSE(Utils::isAscii("a城"));
    EXPECT_FALSE(Utils::hasSpecialChar("城堡; x\xE5"));
    for (const char* text : {"a[", "a\tb", "\x7F", "🏰"}) EXPECT_TRUE(Utils::hasSpecialChar(text)) << text;
    for (const char* text : {"a@b.c", "a@.b"}) EXPECT_TRUE(Utils::isEmail(text)) << text;
    for (const char* text : {"", "@b.c", "a.b@c", "a@b.", "a@@b.c", "a b@c.d", "a.b"})
        EXPECT_FALSE(Utils::isEmail(text)) << text;
}

TEST(Utils, SplittingKeepsEmptyPieces) {
    EXPECT_THAT(Utils::splitString("1,,2,", ","), ElementsAre("1", "", "2", ""));
    EXPECT_THAT(Utils::splitString("1,2", ""), ElementsAre());
    EXPECT_THAT(Utils::getParamsFromUrl("http://h/p?a=1&b"),
                ElementsAre(Pair("a", "1"), Pair("b", ""), Pair("original_url", "http://h/p")));
}

TEST(Utils, OnlyAWholeNewerFileIsUnpacked) {
    int version = 2;
    EXPECT_FALSE(Utils::unpackageFileData(Wire().i32(2).str("old").buffer(), version, "file"));
    EXPECT_FALSE(Utils::unpackageFileData(Wire().i32({3, 100}).raw("cut").buffer(), version, "file"));
    // Neither refused message left a file: the first was not newer than 2, the second promised 100
    // bytes and held 3.
    EXPECT_EQ(Utils::md5File("file"), std::nullopt);
    EXPECT_TRUE(Utils::unpackageFileData(Wire().i32(3).str("abc").buffer(), version, "file"));
    EXPECT_EQ(Utils::md5File("file"), "900150983cd24fb0d6963f7d28e17f72");
    // "file" is a regular file by now, so nothing can be created below it, and the version must
    // stay at 3.
    EXPECT_FALSE(Utils::unpackageFileData(Wire().i32(4).str("abc").buffer(), version, "file/unwritable"));
    EXPECT_EQ(version, 3);
}

struct Ranked : Object {
    explicit Ranked(int id) : id(id) {}
    int getId() const { return id; }
    int compare(const Ranked& other) const { return id - other.id; }
    int id;
};

TEST(Utils, ASortedArrayStaysSorted) {
    std::vector<Ref<Ranked>> array;
    for (const int id : {2, 9, 4}) Utils::addToSortArray(array, makeTemporary<Ranked>(id), true);
    // With the flag true the order is descending, 9, 4, 2. The object searched for is a new one,
    // so it is matched by compare and not by identity.
    EXPECT_EQ(Utils::findInSortArray(array, makeTemporary<Ranked>(2), true), 2);
    EXPECT_EQ(Utils::findInSortArray(array, makeTemporary<Ranked>(5), true), -1);
    EXPECT_EQ(Utils::getById(array, 9), array.front());
}

} // namespace
