#pragma once

#include <string>

/// What a run has done so far. It lies in memory that child processes share, so it outlasts their crash.
class Journal {
public:
    Journal();
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    void addEvent(const std::string& text);
    /// A line that is no event, such as one from the log.
    void addNote(const std::string& text);
    int eventCount() const;
    std::string lastLines() const;
    /// The same, safely from a signal handler.
    void writeTo(int file) const;
    /// Of all events. Two runs that went the same way have the same.
    size_t fingerprint() const;

    void close();
    bool isClosed() const;

private:
    struct Pages;

    void addLine(const std::string& line);

    Pages* m_pages;
};
