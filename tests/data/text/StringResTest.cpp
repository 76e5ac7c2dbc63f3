/*
 * Writes small XML texts to the sandbox, loads them into the one shared StringResCache and checks
 * what it then returns, logs and keeps from one load to the next.
 */
#include "data/text/StringResCache.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <set>

namespace {

bool loadStrings(std::string_view xml) {
    sandbox::writeDataFile("stringsRes.xml", xml);
    return StringResCache::getInstance()->load();
}

TEST(StringRes, TheLastTextOfAKeyWinsAndAMissingOneIsLoggedOnlyOnRequest) {
    ASSERT_TRUE(loadStrings(R"(<r><string name="a">old</string><string name="a">%d%% of %s</string><string name="a"/>
        <string name="blank"></string><tip>one</tip><tip/><tip>two</tip></r>)"));
    // The empty third element does not replace the second. Without arguments the text comes back
    // unformatted, with its %d%% as written.
    EXPECT_EQ(tr("a"), "%d%% of %s");
    EXPECT_EQ(tr("a", 5, "ore"), "5% of ore");
    EXPECT_EQ(StringResCache::getText("blank"), "");
    EXPECT_TRUE(sandbox::logLines().empty());
    EXPECT_EQ(StringResCache::getTextByResName("blank"), "");
    EXPECT_TRUE(sandbox::logged("text blank not found"));

    std::set<std::string> tips;
    // If both tips are equally likely, 50 draws miss one of them with a chance of 2 in 2^50.
    for (int draw = 0; draw < 50; ++draw) tips.insert(StringResCache::getRandomTip());
    EXPECT_EQ(tips, (std::set<std::string>{"one", "two"}));
}

TEST(StringRes, AReloadReplacesEverythingUnlessItFails) {
    ASSERT_TRUE(loadStrings(R"(<r><string name="a">first</string><tip>one</tip></r>)"));
    EXPECT_FALSE(loadStrings(R"(<r><string name="a">cut sho)"));
    EXPECT_TRUE(sandbox::logged("StringRes failed to init"));
    EXPECT_EQ(tr("a"), "first");

    ASSERT_TRUE(loadStrings(R"(<r><string name="b">second</string></r>)"));
    // Neither "a" nor the tip of the earlier load is left, so both add an empty text to "second".
    EXPECT_EQ(tr("a") + tr("b") + StringResCache::getRandomTip(), "second");
}

} // namespace
