// Everything that runs once the alarm has gone off is safe in a signal handler: it writes with write(2), and takes
// no lock and no memory.

#include "monkey/Watchdog.h"

#include "monkey/Journal.h"

#include <dirent.h>
#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace watchdog {
namespace {

constexpr int kDeepestStack = 64;
constexpr int kLongestWaitMillis = 3000;

const Journal* s_journal = nullptr;
unsigned s_seconds = 0;
std::atomic<int> s_stacksWritten = 0;
std::atomic_flag s_writing = ATOMIC_FLAG_INIT;

int stackSignal() {
    return SIGRTMIN + 1;
}

void writeText(const char* text) {
    for (size_t left = std::strlen(text); left > 0;) {
        const ssize_t written = write(STDERR_FILENO, text, left);
        if (written <= 0) return;
        text += written;
        left -= static_cast<size_t>(written);
    }
}

void writeNumber(long number) {
    char digits[24];
    char* end = digits + sizeof digits - 1;
    *end = '\0';
    char* first = end;
    do {
        *--first = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number > 0 && first > digits);
    writeText(first);
}

void pauseBriefly() {
    const timespec aMillisecond{0, 1'000'000};
    nanosleep(&aMillisecond, nullptr);
}

/// One thread at a time, so that the lines of two stacks do not mix.
void writeOwnStack() {
    void* frames[kDeepestStack];
    const int depth = backtrace(frames, kDeepestStack);
    while (s_writing.test_and_set(std::memory_order_acquire)) pauseBriefly();
    writeText("\nthread ");
    writeNumber(gettid());
    writeText(gettid() == getpid() ? " (main):\n" : ":\n");
    backtrace_symbols_fd(frames, depth, STDERR_FILENO);
    s_writing.clear(std::memory_order_release);
}

void onStackWanted(int) {
    writeOwnStack();
    ++s_stacksWritten;
}

/// Asks every other thread of the process for its stack, and returns how many were asked.
int askOtherThreads() {
    struct DirectoryEntry {
        ino64_t inode;
        off64_t next;
        unsigned short length;
        unsigned char type;
        char name[1];
    };
    const int tasks = open("/proc/self/task", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (tasks < 0) return 0;
    int asked = 0;
    alignas(DirectoryEntry) char entries[4096];
    for (long size = 0; (size = syscall(SYS_getdents64, tasks, entries, sizeof entries)) > 0;) {
        for (long offset = 0; offset < size;) {
            const auto* entry = reinterpret_cast<const DirectoryEntry*>(entries + offset);
            offset += entry->length;
            long thread = 0;
            for (const char* digit = entry->name; *digit >= '0' && *digit <= '9'; ++digit)
                thread = thread * 10 + (*digit - '0');
            if (thread > 0 && thread != gettid() && syscall(SYS_tgkill, getpid(), thread, stackSignal()) == 0) ++asked;
        }
    }
    close(tasks);
    return asked;
}

void onAlarm(int) {
    writeText("\nthe watchdog ends the run: no event has ended within ");
    writeNumber(s_seconds);
    writeText(" s of real time\nThe last events:\n");
    if (s_journal) s_journal->writeTo(STDERR_FILENO);
    const int asked = askOtherThreads();
    writeOwnStack();
    // A thread that blocks the signal never answers.
    for (int waited = 0; s_stacksWritten < asked && waited < kLongestWaitMillis; ++waited) pauseBriefly();
    writeText("\n(addr2line -Cfpe PROGRAM 0xOFFSET names the frames that show only an offset)\n");
    signal(SIGALRM, SIG_DFL);
    raise(SIGALRM);
}

} // namespace

void watch(const Journal& journal) {
    s_journal = &journal;
    // The first call loads what unwinding needs, which a signal handler could not.
    void* frame = nullptr;
    backtrace(&frame, 1);
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    action.sa_handler = onStackWanted;
    sigaction(stackSignal(), &action, nullptr);
    action.sa_handler = onAlarm;
    sigaction(SIGALRM, &action, nullptr);
}

void restart(unsigned seconds) {
    s_seconds = seconds;
    alarm(seconds);
}

} // namespace watchdog
