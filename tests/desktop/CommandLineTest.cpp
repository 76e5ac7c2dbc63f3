// What ./test says when it is given what it cannot use.

#include "desktop/Programs.h"
#include "support/Paths.h"

#include <gmock/gmock.h>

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

} // namespace
