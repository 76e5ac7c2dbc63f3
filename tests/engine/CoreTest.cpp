/*
 * Checks the engine's basic parts one by one: object lifetimes, transforms, random numbers, text
 * formatting, file lookup and stored settings. The file and settings tests work on real files in
 * the sandbox's data folder.
 */
#include "engine/core/Files.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/core/Text.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

namespace {

struct Thing : Object {
    Ref<Thing> other;
    ~Thing() override {
        if (other) other->keepForFrame();
    }
};

TEST(Object, ATemporaryLivesToTheEndOfTheFrameUnlessItIsHeld) {
    const int before = Object::liveCount();
    // Three things now live: this temporary, its other and the held one. When endFrame destroys
    // the temporary, its destructor hands other to the frame that is just being cleared, and other
    // must still go in the same call, which leaves only the held one.
    makeTemporary<Thing>()->other = makeRef<Thing>();
    Ref<Object> held = makeTemporary<Thing>();
    EXPECT_EQ(Object::liveCount(), before + 3);
    Object::endFrame();
    EXPECT_EQ(Object::liveCount(), before + 1);
    held.reset();
    EXPECT_EQ(Object::liveCount(), before);
}

TEST(Geometry, ATransformMapsRectanglesAndUndoesItself) {
    // The first transform applies before the one given to then: x runs from 0 * -2 + 10 = 10 to 4
    // * -2 + 10 = 2, and y from 20 to 5 * 3 + 20 = 35. The mirrored rectangle still gets a
    // positive width of 8.
    const Transform mirrorAndShift = Transform{-2, 0, 0, 3, 0, 0}.then({1, 0, 0, 1, 10, 20});
    EXPECT_EQ(mirrorAndShift.apply(Rect(0, 0, 4, 5)), Rect(2, 20, 8, 15));
    EXPECT_EQ(mirrorAndShift.inverse().apply(Point(2, 20)), Point(4, 0));
}

TEST(Random, ASingleDrawRoundsUpToOneWhichAnIndexCountsAsZero) {
    constexpr int64_t kSeed = 34469077; // its first draw is 2^31 - 58
    pinRandomSeed(kSeed);
    // Floats just below 2^31 lie 128 apart, so a draw 58 short of it rounds up to 2^31 and the
    // quotient to 1. Times 6 that would be index 6, one past the last, hence the 0 below.
    EXPECT_EQ(randomSingle(), 1.0f);
    pinRandomSeed(kSeed);
    EXPECT_EQ(randomSingleBelow(6), 0);
    pinRandomSeed(1);
    const int first = randomNumber();
    pinRandomSeed(1);
    EXPECT_EQ(randomSingle(), static_cast<float>(first) * 0x1p-31f) << "every bit of the draw counts";
}

TEST(Text, AFormatFromAFileCannotMisreadItsArguments) {
    // The arguments' own types decide how they are read, so an int under %lld is fine. 1.25 is an
    // exact tie and rounds to the even 1.2.
    EXPECT_EQ(formatText("%s has %lld (%02d) %.1f%%", std::string("Ann"), 5, int64_t{7}, 1.25f), "Ann has 5 (07) 1.2%");
    EXPECT_EQ(formatText("%d", int64_t{1} << 40, "surplus"), "1099511627776");
    // A format that its arguments cannot fill comes back whole and unchanged, not filled in
    // halfway.
    EXPECT_EQ(formatText("%s %d %n %d", 1, "text"), "%s %d %n %d");
    EXPECT_EQ(formatText("%2$s %1$d", 1, "two"), "two 1");
    EXPECT_EQ(formatText("50% damage %999999999d %", 1), "50% damage %999999999d %");
}

TEST(Files, AWrittenFileHidesOneFurtherDownTheSearchPaths) {
    sandbox::writeDataFile("root/en/a.txt", "packaged");
    files::setResourceRoot(sandbox::dataFolder() + "root");
    // The relative "en" is looked up under the resource root, which the list also gets as its last
    // entry.
    files::setSearchPaths({sandbox::dataFolder(), "en"});
    EXPECT_EQ(files::searchPaths().back(), files::resourceRoot());
    EXPECT_EQ(files::read("a.txt"), "packaged");
    sandbox::writeDataFile("a.txt", "downloaded");
    EXPECT_EQ(files::read("a.txt"), "downloaded");
    EXPECT_EQ(files::read("root"), std::nullopt);
    EXPECT_FALSE(files::replace(sandbox::dataFolder() + "a.txt/b.txt", "inside a file"));
}

TEST(Files, ANameFromOutsideMustStayInsideItsFolder) {
    // Two dots count only as a whole part of the path, so "a..b" passes while "a/.." does not.
    for (const char* name : {"a.xml", "a/b.xml", "a..b"}) EXPECT_TRUE(files::staysInsideFolder(name)) << name;
    for (const char* name : {"", "/etc/x", "../x", "a/../../x", "a/.."})
        EXPECT_FALSE(files::staysInsideFolder(name)) << name;
}

TEST(Settings, ValuesSurviveAFlushAndADamagedFileGivesTheDefaults) {
    const std::string path = sandbox::dataFolder() + "store";
    Settings written(path);
    written.setInt("language", -1);
    written.setString("odd", "a \"b\"\nc");
    ASSERT_TRUE(written.flush());
    EXPECT_EQ(Settings(path).getInt("language", 5), -1);
    EXPECT_EQ(Settings(path).getString("odd"), "a \"b\"\nc");

    // The first pair is complete, yet its 2 is not used: one cut string discards the whole file,
    // and the default of 5 is returned.
    sandbox::writeDataFile("store", "\"language\" \"2\"\n\"cut");
    EXPECT_EQ(Settings(path).getInt("language", 5), 5);
    EXPECT_TRUE(sandbox::logged("store is damaged"));
}

} // namespace
