/*
 * Forks a child that sets up the watchdog and raises the alarm on itself, its standard error going
 * into a pipe, while the parent reads that pipe to its end and then checks how the child died and
 * what it wrote.
 */
#include "monkey/Watchdog.h"
#include "monkey/Journal.h"

#include <gmock/gmock.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <future>
#include <thread>

using testing::HasSubstr;

namespace {

size_t countOf(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(Watchdog, WritesTheJournalAndEveryStackBeforeItEndsTheRun) {
    Journal journal;
    journal.addEvent("tap 10,20: PurchasePopupLayer \"bg_button_2.png\"");
    int output[2];
    ASSERT_EQ(pipe(output), 0);

    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDERR_FILENO);
        watchdog::watch(journal);
        // Never fulfilled, so the second thread is still blocked when the alarm comes, and there
        // are two stacks to write.
        std::promise<void> never;
        std::jthread waiting([future = never.get_future()] { future.wait(); });
        raise(SIGALRM); // as the alarm does when no event ends
        // Reached only if the handler has not ended the process; the check of the signal below
        // then fails.
        _exit(0);
    }
    // The parent's own writing end would keep read() from ever returning 0, and the loop below
    // would not end.
    close(output[1]);
    std::string text;
    char bytes[4096];
    for (ssize_t size = 0; (size = read(output[0], bytes, sizeof bytes)) > 0;) text.append(bytes, size);
    close(output[0]);
    int status = 0;
    waitpid(child, &status, 0);

    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) << status;
    EXPECT_THAT(text, HasSubstr("the watchdog ends the run"));
    EXPECT_THAT(text, HasSubstr("      1 tap 10,20: PurchasePopupLayer \"bg_button_2.png\"\n"));
    EXPECT_EQ(countOf(text, "\nthread "), 2u) << text;
    EXPECT_EQ(countOf(text, " (main):\n"), 1u) << text;
}

} // namespace
