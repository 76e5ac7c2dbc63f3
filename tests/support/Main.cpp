/*
 * Runs the tests inside the sandbox and, when some fail, prints the end of the recorded log to
 * standard output.
 */
#include "support/Sandbox.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    sandbox::enter();
    const int failed = RUN_ALL_TESTS();
    if (failed) {
        constexpr size_t kShownLines = 30;
        const auto lines = sandbox::logLines();
        std::puts("The end of the log (VALDRUNE_TEST_LOG=1 shows all of it):");
        // The minimum keeps the unsigned difference from wrapping: 12 lines start at 0, 100 lines
        // at 70.
        for (size_t i = lines.size() - std::min(lines.size(), kShownLines); i < lines.size(); ++i)
            std::printf("  %s\n", lines[i].c_str());
    }
    return failed;
}
