#pragma once
/// The text files that the tool reads, the files that it writes, and what it finds wrong on the way.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace content {

using Path = std::filesystem::path;

/// Collects faults instead of stopping at the first, so that one run names them all.
class Problems {
public:
    /// `where` is a file name or "file:line". A repeated fault is kept once.
    void add(const std::string& where, const std::string& message);
    bool empty() const { return m_lines.empty(); }
    const std::vector<std::string>& lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
};

struct Line {
    std::string text;
    std::string where;
};

/// The lines of a file, trimmed, without the blank ones and those that start with "#".
std::vector<Line> readLines(const Path& file, Problems& problems);
std::string readFile(const Path& file, Problems& problems);
/// Creates the file's folder as needed, and replaces the file in one step.
void writeFile(const Path& file, std::string_view bytes, Problems& problems);
/// The files under a folder and its sub-folders, sorted. An empty extension matches all; hidden files never match.
std::vector<Path> listFiles(const Path& folder, std::string_view extension = {});

std::string trim(std::string_view text);
std::vector<std::string> split(std::string_view text, char separator);
std::string escapeXml(std::string_view text);

} // namespace content
