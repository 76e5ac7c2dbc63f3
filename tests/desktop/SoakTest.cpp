// What a soak that is cut short counts, says and leaves behind, with a monkey program that plays its part in a few
// lines.

#include "desktop/Programs.h"
#include "engine/core/Files.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Three scenarios: one fails with a long log, one passes, and one lasts until the test lets it end, unless its
/// stand-in ends first, as a real one does on an interrupt. Each run makes a data folder where the real one does, and
/// like the real one leaves it there when it is killed.
constexpr char kMonkey[] = R"(#!/usr/bin/bash
if [[ $1 == --gtest_list_tests ]]; then
    printf 'Monkey/Careless.\n'
    for scenario in Fails Lasts Passes; do printf '  PlayLeavesTheGameWhole/%s  # GetParam() = %s\n' $scenario $scenario; done
    exit
fi
scenario=${1##*/}
seed=$VALDRUNE_MONKEY_SEED
data=$(mktemp -d -t valdrune-test-XXXXXX)
case $scenario in
Fails)
    echo "the first failure"
    head -c 5000000 /dev/zero | tr '\0' x
    printf '\nTo repeat it: VALDRUNE_MONKEY_SEED=%s VALDRUNE_MONKEY_EVENTS=3 ./test -R Fails\n' $seed
    rm -r "$data"
    exit 1
    ;;
Lasts)
    mkfifo "$data/lets-go"
    ln -s "$data/lets-go" "$MARKS/$seed"
    env --default-signal=INT,HUP,TERM /usr/bin/bash -c 'read -r _ <"$1" || true' standin "$data/lets-go" ||
        { echo "the stand-in does not answer"; rm -r "$data"; exit 1; }
    ;;
esac
echo "$scenario, seed $seed: 3 events, fingerprint 1"
rm -r "$data"
)";

/// What ./test does once it has built, with the monkey above in place of the real one.
constexpr char kSoak[] = R"(set -euo pipefail
source scripts/common.sh
source scripts/soak.sh
mkdir -p build/release/bin
cp "$MONKEY" build/release/bin/monkey_tests
echo $$ >"$GROUP"
soak 1 release
)";

struct Soak {
    std::string folder = sandbox::dataFolder();
    std::string temporary = folder + "tmp";
    std::string marks = folder + "marks";
    std::string checkout = folder + "checkout";

    Soak() {
        fs::create_directories(temporary);
        fs::create_directories(marks);
        EXPECT_TRUE(files::replace(folder + "monkey", kMonkey));
        EXPECT_TRUE(files::replace(folder + "soak", kSoak));
        fs::permissions(folder + "monkey", fs::perms::owner_all);
    }

    /// The soak, in a process group of its own, as a command that a terminal runs is.
    Program start() {
        fs::remove(folder + "group");
        return runScripts("TMPDIR=" + temporary + " MARKS=" + marks + " MONKEY=" + folder + "monkey GROUP=" + folder
                              + "group VALDRUNE_SOAK_JOBS=3 VALDRUNE_SOAK_SEED=100 VALDRUNE_SOAK_EVENTS=3 exec setsid "
                                "/usr/bin/bash "
                              + folder + "soak",
                          {"awk", "cat", "cp", "date", "env", "head", "ln", "mkdir", "mkfifo", "mktemp", "rm", "rmdir",
                           "sed", "setsid", "sleep", "tail", "tr", "wc"});
    }

    /// The runs that last, once all three are under way and the other five are over.
    bool waitsWithThreeUnderWay() const {
        return eventually([&] {
            int lasting = 0;
            for ([[maybe_unused]] const auto& mark : fs::directory_iterator(marks)) ++lasting;
            int over = 0;
            for (const auto& entry : fs::directory_iterator(temporary))
                over = static_cast<int>(std::ranges::count(files::read(entry.path() / "runs").value_or(""), '\n'));
            return lasting == 3 && over == 5;
        });
    }

    void signal(int number) const {
        const int group = std::atoi(files::read(folder + "group").value_or("0").c_str());
        ASSERT_GT(group, 1);
        ASSERT_EQ(kill(-group, number), 0);
    }

    /// Lets each lasting run end, once its stand-in waits.
    void letThemEnd() const {
        for (const auto& mark : fs::directory_iterator(marks)) {
            int end = -1;
            ASSERT_TRUE(eventually([&] { return (end = open(mark.path().c_str(), O_WRONLY | O_NONBLOCK)) >= 0; }));
            close(end);
        }
    }

    std::vector<std::string> keptLogs() const {
        std::vector<std::string> kept;
        for (const auto& soak : fs::directory_iterator(checkout + "/build/soak"))
            for (const auto& entry : fs::directory_iterator(soak)) kept.push_back(entry.path().filename());
        std::ranges::sort(kept);
        return kept;
    }
};

TEST(Soak, CutShortItCountsOnlyTheRunsThatEndedByThemselvesAndLeavesOnlyTheLogsOfFailures) {
    const struct {
        std::vector<int> signals;
        bool endedByItself;
        const char* summary;
    } cases[] = {
        {{SIGINT},
         true,
         "Soaked 8 runs in release on seeds 100 to 102: 15 events, 3 failed\n"
         "Cut short, once the runs under way had finished\n"},
        {{SIGINT, SIGINT},
         false,
         "Soaked 5 runs in release on seeds 100 to 102: 6 events, 3 failed\n"
         "Cut short: 3 runs under way were ended, and count for nothing\n"},
        {{SIGTERM},
         false,
         "Soaked 5 runs in release on seeds 100 to 102: 6 events, 3 failed\n"
         "Cut short: 3 runs under way were ended, and count for nothing\n"},
    };
    for (const auto& [signals, endedByItself, summary] : cases) {
        Soak soak;
        Program program = soak.start();
        ASSERT_TRUE(soak.waitsWithThreeUnderWay()) << program.output();
        for (const int number : signals) {
            soak.signal(number);
            // The first interrupt is heeded before the next is sent.
            if (number == SIGINT) {
                ASSERT_TRUE(program.prints("Cut short: 3 runs under way finish first"));
            }
        }
        if (endedByItself) soak.letThemEnd();
        EXPECT_EQ(program.exitStatus(), 1);
        const std::string output = program.output();
        EXPECT_THAT(output, testing::EndsWith(summary)) << output;
        EXPECT_THAT(output, HasSubstr("FAILED Fails (log build/soak/"));
        EXPECT_THAT(output, HasSubstr("\n  VALDRUNE_MONKEY_SEED=102 VALDRUNE_MONKEY_EVENTS=3 ./test -R Fails\n"));
        EXPECT_THAT(output, testing::Not(HasSubstr("FAILED Lasts"))) << output;

        EXPECT_THAT(soak.keptLogs(), testing::ElementsAre("100-Fails.log", "101-Fails.log", "102-Fails.log"));
        EXPECT_TRUE(fs::is_empty(soak.temporary)) << fs::directory_iterator(soak.temporary)->path();
        fs::remove_all(soak.marks);
    }
}

TEST(Soak, AFailedRunKeepsTheStartAndTheEndOfALongLog) {
    Soak soak;
    Program program = soak.start();
    ASSERT_TRUE(soak.waitsWithThreeUnderWay());
    soak.signal(SIGTERM);
    EXPECT_EQ(program.exitStatus(), 1);
    const auto soaks = fs::directory_iterator(soak.checkout + "/build/soak");
    const std::string log = files::read(soaks->path() / "100-Fails.log").value_or("");
    EXPECT_LE(log.size(), 4u * 1024 * 1024 + 100);
    EXPECT_THAT(log, testing::StartsWith("the first failure\nxxx"));
    EXPECT_THAT(log, HasSubstr("x\n[... the middle of this log is left out; its last 2 MiB follow ...]\nxxx"));
    EXPECT_THAT(
        log, testing::EndsWith("x\nTo repeat it: VALDRUNE_MONKEY_SEED=100 VALDRUNE_MONKEY_EVENTS=3 ./test -R Fails\n"));
}

} // namespace
