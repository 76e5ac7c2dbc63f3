/*
 * Reads, lists and writes files, and holds the small text helpers that go with them. A failed read
 * or write is recorded in the Problems that the caller passes in, and the function still returns,
 * so the caller can go on. readLines is built from readFile, split and trim.
 */
#include "tools/content/Source.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace content {

void Problems::add(const std::string& where, const std::string& message) {
    std::string line = where + ": " + message;
    if (std::find(m_lines.begin(), m_lines.end(), line) == m_lines.end()) m_lines.push_back(std::move(line));
}

std::vector<Line> readLines(const Path& file, Problems& problems) {
    std::vector<Line> lines;
    int number = 0;
    for (const std::string& raw : split(readFile(file, problems), '\n')) {
        // Counted before blank lines and comments are dropped, so that the place given in a fault
        // matches the file.
        ++number;
        std::string text = trim(raw);
        if (text.empty() || text[0] == '#') continue;
        lines.push_back({std::move(text), file.string() + ":" + std::to_string(number)});
    }
    return lines;
}

std::string readFile(const Path& file, Problems& problems) {
    std::ifstream stream(file, std::ios::binary);
    // A stream that failed to open gives no characters, so the caller gets an empty string beside
    // the fault.
    if (!stream) problems.add(file.string(), "cannot be read");
    return {std::istreambuf_iterator<char>(stream), {}};
}

void writeFile(const Path& file, std::string_view bytes, Problems& problems) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    // The bytes go to a draft that is renamed over the target only once close has succeeded, so a
    // failed write leaves the old file as it was.
    const Path draft = file.string() + ".part";
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    stream.close();
    if (stream) std::filesystem::rename(draft, file, error);
    if (!stream || error) problems.add(file.string(), "cannot be written");
}

std::vector<Path> listFiles(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    // With an error code, a missing folder gives an empty list instead of an exception.
    std::error_code missingFolder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missingFolder)) {
        const Path& file = entry.path();
        if (!entry.is_regular_file() || file.filename().string().starts_with('.')) continue;
        if (extension.empty() || file.extension() == extension) files.push_back(file);
    }
    // A directory is walked in no fixed order; sorting makes the result the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

std::string trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t\r") - first + 1));
}

std::vector<std::string> split(std::string_view text, char separator) {
    // Starts with one piece, so the result is never empty: empty text gives one empty piece, and
    // "a,,b" split at commas gives three.
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

std::string escapeXml(std::string_view text) {
    std::string escaped;
    for (size_t i = 0; i < text.size(); ++i) {
        // An XML reader condenses white space and drops it at both ends, unless it is written as a character code.
        const bool fragileSpace = i == 0 || i + 1 == text.size() || text[i - 1] == ' ';
        switch (text[i]) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&apos;"; break;
        case '\n': escaped += "&#10;"; break;
        case ' ': escaped += fragileSpace ? "&#32;" : " "; break;
        default: escaped += text[i];
        }
    }
    return escaped;
}

} // namespace content
