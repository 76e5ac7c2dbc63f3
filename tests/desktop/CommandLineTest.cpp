// What ./test says: of what it cannot use, and the names of the tests that it runs.

#include "desktop/Programs.h"
#include "engine/core/Files.h"
#include "support/Paths.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <regex>
#include <sstream>

namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// The file where the stand-ins below note how they were called, one line a call.
std::string callsFile() {
    return sandbox::dataFolder() + "calls";
}

/// ./test with the given arguments, called from the top of the checkout or from another folder, where the programs that
/// install, build and test only note how they were called; every package counts as installed.
Program runTest(const std::string& arguments, const std::string& from = paths::sourceFolder()) {
    namespace fs = std::filesystem;
    const std::string folder = sandbox::dataFolder() + "stand-ins";
    fs::create_directories(folder);
    // Without this, calls() would also return what earlier runs of the same test had noted.
    fs::remove(callsFile());
    // Each name comes with what its script does after noting the call. With an empty body the
    // script ends with the status of its echo, so the program seems to succeed. The one for
    // dpkg-query prints "installed" and the first word of each line in packages.txt that is
    // neither blank nor a comment.
    const std::pair<const char*, const char*> programs[] = {
        {"cmake", ""},
        {"ninja", ""},
        {"ctest", ""},
        {"clang-format", ""},
        {"apt-get", ""},
        {"dpkg-query", "awk '!/^[[:space:]]*(#|$)/ { print \"installed\", $1 }' scripts/packages.txt\n"},
    };
    // For ninja the script becomes: echo "ninja $*" >>'.../calls'. Since >> appends, the calls of
    // one run stand in the file in the order in which they were made.
    for (const auto& [name, body] : programs) {
        const std::string path = folder + '/' + name;
        EXPECT_TRUE(
            files::replace(path, std::string("#!/bin/sh\necho \"") + name + " $*\" >>'" + callsFile() + "'\n" + body));
        // The shell passes over a file in PATH that it may not execute and would go on to the real
        // program.
        fs::permissions(path, fs::perms::owner_all);
    }
    const std::string test = from == paths::sourceFolder() ? "./test" : paths::sourceFolder() + "test";
    return Program("env -C '" + from + "' PATH='" + folder + "':\"$PATH\" '" + test + "' " + arguments);
}

std::string calls() {
    return files::read(callsFile(), files::IfMissing::StaySilent).value_or("");
}

TEST(CommandLine, ASoakThatCannotRunSaysWhy) {
    // Both 0 and 00 are whole numbers but less than a minute, so they get another answer than 1x.
    // The message repeats the number as it was typed.
    const std::pair<const char*, const char*> cases[] = {
        {"--soak", "test: --soak needs the minutes to play, such as --soak 30"},
        {"--soak 1x", "test: --soak takes a number of whole minutes, not '1x'"},
        {"--soak 0", "test: --soak plays for 1 minute at least, not 0"},
        {"--soak 00 --sanitize", "test: --soak plays for 1 minute at least, not 00"},
        {"--soak 30 --fast", "test: --soak takes only --sanitize after its minutes, not '--fast'"},
    };
    for (const auto& [arguments, reason] : cases) {
        Program test = runTest(arguments);
        EXPECT_EQ(test.exitStatus(), 2) << arguments;
        // The whole output is compared, so a second line or a word from a build would fail the
        // test.
        EXPECT_EQ(test.output(), std::string(reason) + ". ./test --help lists what it takes.\n");
        EXPECT_EQ(calls(), "") << arguments;
    }
}

TEST(CommandLine, WhatItDoesNotTakeIsRefusedInOneLineWithTheNearestOptionBeforeAnythingIsBuilt) {
    // A suggestion appears for a near miss in spelling (--sanitise) or in case (-r for -R), and a
    // bare word is offered as the value of -R. The 4 after -j is taken as its value and not as
    // such a bare word. After --sanitize, --bnech gets no suggestion, though it is close to
    // --bench.
    const std::pair<const char*, const char*> cases[] = {
        {"--frobnicate", "'--frobnicate' is no option of ./test, nor one that it hands to ctest."},
        {"--sanitise", "'--sanitise' is no option of ./test, nor one that it hands to ctest. Did you mean --sanitize?"},
        {"-j 4 --output-on-falure", "'--output-on-falure' is no option of ./test, nor one that it hands to ctest. "
                                    "Did you mean --output-on-failure?"},
        {"-r City", "'-r' is no option of ./test, nor one that it hands to ctest. Did you mean -R?"},
        {"City", "'City' is no option of ./test, nor one that it hands to ctest. Did you mean -R City?"},
        {"-R City --sanitize", "--sanitize goes before any other option."},
        {"--sanitize --bnech", "'--bnech' is no option of ./test, nor one that it hands to ctest."},
        {"-j 4 -R", "-R needs a value."},
    };
    for (const auto& [arguments, line] : cases) {
        Program test = runTest(arguments);
        EXPECT_EQ(test.exitStatus(), 2) << arguments;
        EXPECT_EQ(test.output(), "test: " + std::string(line) + " ./test --help lists what it takes.\n");
        EXPECT_EQ(calls(), "") << arguments;
    }
    // After --bench another set of options applies: a bare word is offered as a benchmark filter,
    // -R is refused without a suggestion, and the closing sentence points to the help of --bench.
    const std::pair<const char*, const char*> bench[] = {
        {"--benchmark_filtr=City", "'--benchmark_filtr=City' is no option of ./test --bench. "
                                   "Did you mean --benchmark_filter=REGEX?"},
        {"City", "'City' is no option of ./test --bench. Did you mean --benchmark_filter=City?"},
        {"-R City", "'-R' is no option of ./test --bench."},
    };
    for (const auto& [arguments, line] : bench) {
        Program test = runTest("--bench " + std::string(arguments));
        EXPECT_EQ(test.exitStatus(), 2) << arguments;
        EXPECT_EQ(test.output(), "test: " + std::string(line) + " ./test --bench --help lists what it takes.\n");
        EXPECT_EQ(calls(), "") << arguments;
    }
}

TEST(CommandLine, ItNamesItselfAsItRunsFromWhereTheUserStands) {
    const std::string checkout = paths::sourceFolder();
    // The path of the checkout ends with a slash, so the first parent_path() only drops that slash
    // and the second one climbs: /a/b/ gives /a/b and then /a. The slash added at the end makes
    // the substr() below leave b/ and not /b/.
    const std::string parent = std::filesystem::path(checkout).parent_path().parent_path().string() + '/';
    // From both other folders runTest() calls the script by its full path, so the shorter name
    // expected in the parent folder cannot be just the name it was called by. The sandbox must not
    // lie above the checkout, or the third name would be shortened too.
    const std::pair<std::string, std::string> cases[] = {
        {checkout, "./test"},
        {parent, checkout.substr(parent.size()) + "test"},
        {sandbox::dataFolder(), checkout + "test"},
    };
    for (const auto& [from, test] : cases) {
        Program refused = runTest("--frobnicate", from);
        EXPECT_EQ(refused.exitStatus(), 2) << from;
        EXPECT_THAT(refused.output(), testing::EndsWith(". " + test + " --help lists what it takes.\n")) << from;
    }
}

/// The last call of ctest, without the number of jobs.
std::string lastCtestCall() {
    // The text is cut from the last "ctest " to its end, so ctest must be the last program that a
    // run calls.
    const std::string all = calls();
    const size_t start = all.rfind("ctest ");
    if (start == std::string::npos) return "";
    // Only the number right before --progress is replaced. In "-j 16 --progress -j 4
    // --output-on-failure" the 16 becomes N, while the 4 that the user gave stays and can be
    // compared.
    return std::regex_replace(all.substr(start), std::regex(" -j [0-9]+ --progress"), " -j N --progress");
}

TEST(CommandLine, TheCtestOptionsThatTheHelpNamesGoToCtestAndEachPhaseTakesOneLine) {
    for (const std::string arguments :
         {"-R City", "-j 4 --output-on-failure", "-j4 -E Tour -L city -LE monkey --repeat until-fail:2 --timeout 60 -V",
          "--rerun-failed --stop-on-failure -VV -N"}) {
        Program test = runTest(arguments);
        EXPECT_EQ(test.exitStatus(), 0) << arguments << ": " << test.output();
        EXPECT_EQ(test.output(), "Building release\nTesting release\n") << arguments;
        // The options must arrive in the order given and after the script's own, with -j4 and -j 4
        // each left as typed.
        EXPECT_EQ(lastCtestCall(), "ctest --preset release -j N --progress " + arguments + "\n");
    }
    Program sanitized = runTest("--sanitize -R City");
    EXPECT_EQ(sanitized.exitStatus(), 0) << sanitized.output();
    // --sanitize selects the preset and is not handed on to ctest.
    EXPECT_EQ(lastCtestCall(), "ctest --preset asan -j N --progress -R City\n");
}

TEST(CommandLine, HelpComesBeforeAnyBuild) {
    Program help = runTest("--help");
    ASSERT_EQ(help.exitStatus(), 0);
    const std::string usage = help.output();
    EXPECT_THAT(usage, StartsWith("./test              checks the format and runs all tests\n"));
    // Help wins even after a valid --soak 30 or an option for ctest, and it is the same text as
    // for --help alone.
    for (const char* arguments : {"--sanitize --help", "--soak 30 -h", "-R City --help"}) {
        Program test = runTest(arguments);
        EXPECT_EQ(test.exitStatus(), 0) << arguments;
        EXPECT_EQ(test.output(), usage) << arguments;
    }
    // The benchmarks have options of their own.
    Program bench = runTest("--bench --help");
    EXPECT_EQ(bench.exitStatus(), 0);
    EXPECT_THAT(bench.output(), StartsWith("./test --bench [OPTION...]\n"));
    EXPECT_THAT(bench.output(), HasSubstr("\n  --benchmark_filter=REGEX "));
    // Every run clears the notes first, so this speaks for the last one, --bench --help.
    EXPECT_EQ(calls(), "");
}

TEST(CommandLine, AFirstInstallShowsOneLineAndKeepsWhatTheInstallerSaysInAFileThatAFailureNames) {
    // Nothing is installed; the installer talks at length, as on a first run, and then succeeds or fails.
    const std::string talk = "for i in $(seq 500); do echo \"Setting up package $i\"; echo \"debconf: $i\" >&2; done";
    const std::vector<std::string> programs = {"grep", "awk", "sed", "env", "mkdir", "seq"};
    // This dpkg-query succeeds without printing a name, so every package counts as absent.
    const std::pair<std::string, std::string> installed = {"dpkg-query", "true"};
    // This sudo replaces itself with the command it is given, so the apt-get below runs and its
    // status comes back unchanged.
    const std::pair<std::string, std::string> asRoot = {"sudo", "exec \"$@\""};
    const std::string log = sandbox::dataFolder() + "checkout/build/packages.log";

    Program install = runScripts("install_packages", programs, {installed, asRoot, {"apt-get", talk}});
    EXPECT_EQ(install.exitStatus(), 0);
    // The pattern must match the entire output, so not one of the installer's 1000 lines may reach
    // the terminal. The number of packages is left open because it follows from the list.
    EXPECT_THAT(install.output(), testing::MatchesRegex("Installing [0-9]+ packages \\(what the installer says goes "
                                                        "to build/packages.log\\)\n"));
    // The last two lines come from standard output and standard error, so both streams must end up
    // in the file, in order.
    EXPECT_THAT(files::read(log).value_or(""), HasSubstr("Setting up package 500\ndebconf: 500\n"));

    // Asked from the folder above the checkout, it names the file from there.
    Program failure =
        runScripts("here=${PWD%/*} && install_packages", programs,
                   {installed, asRoot, {"apt-get", talk + "; echo 'E: Unable to locate package' >&2; exit 100"}});
    // The installer's own status, 100, is not passed on.
    EXPECT_EQ(failure.exitStatus(), 1);
    const std::string output = failure.output();
    // Three lines: the one that announces the install, the one that names the file, and the one
    // that says what could not be installed.
    EXPECT_EQ(std::ranges::count(output, '\n'), 3) << output;
    EXPECT_THAT(output,
                HasSubstr("\nThe installer's output is in checkout/build/packages.log.\nThe packages could not "));
    EXPECT_THAT(files::read(log).value_or(""), testing::EndsWith("E: Unable to locate package\n"));
}

TEST(CommandLine, TestsAreListedByNamesThatDoNotChangeFromBuildToBuild) {
    // With --show-only, ctest lists the tests without running them, so this test does not start
    // itself again.
    Program list("ctest --test-dir '" + paths::buildFolder() + "' --show-only");
    EXPECT_EQ(list.exitStatus(), 0);
    std::istringstream lines(list.output());
    std::vector<std::string> printed;
    bool named = false;
    for (std::string line; std::getline(lines, line);) {
        // Finding one known name also proves that the list is not empty; otherwise the check for
        // GetParam would pass on no lines at all.
        named |= line.ends_with(": StartUp/UpdateFault.IsReportedOnceAndOkTriesAgain/NoServer");
        // GoogleTest prints a parameter after GetParam() when it lists tests. A type that it
        // cannot print appears as raw bytes, which may hold pointers and so differ between builds.
        if (line.find("GetParam") != line.npos) printed.push_back(line);
    }
    EXPECT_TRUE(named);
    EXPECT_THAT(printed, testing::IsEmpty());
}

} // namespace
