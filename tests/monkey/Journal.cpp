/*
 * Keeps a count of events, a running hash of them and the last 60 lines, all in one anonymous
 * shared mapping. A process forked after the constructor writes into the same pages, so its parent
 * can still read them once it has died. Events and notes both end in addLine, which fills a ring,
 * but only events touch the count and the hash. Nothing locks, so processes must take turns at
 * writing.
 */
#include "monkey/Journal.h"

#include "engine/core/Text.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// No constructor runs for it: the mapping starts out zeroed, and that must remain a valid empty
// journal. The text lies in fixed arrays because a pointer to one process's heap would mean
// nothing in another.
struct Journal::Pages {
    static constexpr int kKeptLines = 60;

    char lines[kKeptLines][200];
    int lineCount;
    int eventCount;
    size_t fingerprint;
    bool isClosed;
};

Journal::Journal()
    : m_pages(
        static_cast<Pages*>(mmap(nullptr, sizeof(Pages), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))) {
    if (m_pages == MAP_FAILED) std::abort();
}

Journal::~Journal() {
    munmap(m_pages, sizeof(Pages));
}

void Journal::addEvent(const std::string& text) {
    m_pages->fingerprint = m_pages->fingerprint * 31 + std::hash<std::string>()(text);
    addLine(strFormat("%7d %s", ++m_pages->eventCount, text.c_str()));
}

void Journal::addNote(const std::string& text) {
    addLine("          " + text);
}

void Journal::addLine(const std::string& line) {
    static const bool echoes = std::getenv("VALDRUNE_MONKEY_TRACE") != nullptr;
    if (echoes) std::fprintf(stderr, "%s\n", line.c_str());
    auto& slot = m_pages->lines[m_pages->lineCount++ % Pages::kKeptLines];
    // Cut to 199 bytes, so that the terminator still fits.
    slot[line.copy(slot, sizeof slot - 1)] = '\0';
}

int Journal::eventCount() const {
    return m_pages->eventCount;
}

std::string Journal::lastLines() const {
    std::string text;
    // After 75 lines this runs from 15 to 74, which reads slots 15 to 59 and then 0 to 14, oldest
    // first.
    for (int line = std::max(0, m_pages->lineCount - Pages::kKeptLines); line < m_pages->lineCount; ++line)
        text.append(m_pages->lines[line % Pages::kKeptLines]).push_back('\n');
    return text;
}

void Journal::writeTo(int file) const {
    for (int line = std::max(0, m_pages->lineCount - Pages::kKeptLines); line < m_pages->lineCount; ++line) {
        const char* text = m_pages->lines[line % Pages::kKeptLines];
        // Straight from the shared pages, without building a string, since a signal handler must
        // not allocate.
        if (write(file, text, strnlen(text, sizeof m_pages->lines[0])) < 0 || write(file, "\n", 1) < 0) return;
    }
}

size_t Journal::fingerprint() const {
    return m_pages->fingerprint;
}

void Journal::close() {
    m_pages->isClosed = true;
}

bool Journal::isClosed() const {
    return m_pages->isClosed;
}
