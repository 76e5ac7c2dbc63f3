// What ./test says: of what it cannot use, and the names of the tests that it runs.

#include "desktop/Programs.h"
#include "support/Paths.h"

#include <gmock/gmock.h>

#include <sstream>

namespace {

TEST(CommandLine, ASoakThatCannotRunSaysWhy) {
    const std::pair<const char*, const char*> cases[] = {
        {"--soak", "test: --soak needs the minutes to play, such as --soak 30\n"},
        {"--soak 1x", "test: --soak takes a number of whole minutes, not '1x'\n"},
        {"--soak 30 --fast", "test: --soak takes only --sanitize after its minutes, not '--fast'\n"},
    };
    for (const auto& [arguments, reason] : cases) {
        Program test("'" + paths::sourceFolder() + "test' " + arguments);
        EXPECT_EQ(test.exitStatus(), 2) << arguments;
        EXPECT_EQ(test.output(), std::string(reason) + "./test --help lists what it takes.\n");
    }
}

TEST(CommandLine, TestsAreListedByNamesThatDoNotChangeFromBuildToBuild) {
    Program list("ctest --test-dir '" + paths::buildFolder() + "' --show-only");
    EXPECT_EQ(list.exitStatus(), 0);
    std::istringstream lines(list.output());
    std::vector<std::string> printed;
    bool named = false;
    for (std::string line; std::getline(lines, line);) {
        named |= line.ends_with(": StartUp/UpdateFault.IsReportedOnceAndOkTriesAgain/NoServer");
        if (line.find("GetParam") != line.npos) printed.push_back(line);
    }
    EXPECT_TRUE(named);
    EXPECT_THAT(printed, testing::IsEmpty());
}

} // namespace
