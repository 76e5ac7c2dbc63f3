/*
 * Loads the string rows of the four languages into one map and serves them as a resource file or
 * as values for placeholders. The constructor does the reading: a row is split into columns,
 * trimmed, unescaped, checked against its English text and stored. After that the rows do not
 * change. The Problems object is kept by reference and must outlive this one, since fill still
 * reports to it.
 */
#include "tools/content/StringRows.h"

#include <algorithm>
#include <cstdlib>

namespace content {
namespace {

/// Splits at each "|" that no backslash precedes.
std::vector<std::string> splitColumns(std::string_view row) {
    std::vector<std::string> columns(1);
    for (size_t i = 0; i < row.size(); ++i) {
        if (row[i] == '|') {
            columns.emplace_back();
            continue;
        }
        columns.back() += row[i];
        // A backslash is copied together with the character after it, for unescape to resolve
        // later. So "\|" stays in its column, while in "\\|" the backslashes pair up and the bar
        // splits.
        if (row[i] == '\\' && i + 1 < row.size()) columns.back() += row[++i];
    }
    return columns;
}

std::string unescape(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool escaped = text[i] == '\\' && i + 1 < text.size();
        const char c = text[escaped ? ++i : i];
        // "\s" is a blank that survives trimming, because addRow trims before it unescapes. Other
        // escaped characters stand for themselves, and a lone backslash at the end is kept.
        plain += escaped && c == 'n' ? '\n' : escaped && c == 's' ? ' ' : c;
    }
    return plain;
}

/// The printf arguments that a text takes, such as "%s %lld". A translation may reorder them with "%2$s".
/// A "%" before a blank counts as plain text, as in "+5% attack".
std::string formatArguments(std::string_view text) {
    constexpr auto kEnd = std::string_view::npos;
    // Keyed by position, so the order within the text does not count: "%2$s of %1$lld" and "%lld
    // of %s" both give "%lld %s".
    std::map<int, std::string> arguments;
    int next = 1;
    for (size_t i = text.find('%'); i != kEnd; i = text.find('%', i + 1)) {
        const size_t length = text.find_first_not_of("0123456789$-+#.", i + 1);
        const size_t type = text.find_first_not_of("hlz", length);
        if (type == kEnd) break;
        // Steps over the second half of "%%"; otherwise "%%d" would be read as an argument.
        if (text[type] == '%' && type == i + 1) ++i;
        if (std::string_view("diuxXfegcs").find(text[type]) == kEnd) continue;
        const std::string flags(text.substr(i + 1, length - i - 1));
        const int position = flags.find('$') == kEnd ? next++ : std::atoi(flags.c_str());
        arguments[position] = text.substr(length, type - length + 1);
    }
    std::string list;
    for (const auto& [position, type] : arguments) list += (list.empty() ? "%" : " %") + type;
    return list;
}

} // namespace

StringRows::StringRows(const Path& folder, Problems& problems) : m_problems(problems) {
    for (const Path& file : listFiles(folder, ".txt")) {
        for (const Line& line : readLines(file, problems)) addRow(line);
    }
}

void StringRows::addRow(const Line& line) {
    const std::vector<std::string> columns = splitColumns(line.text);
    const std::string key = trim(columns[0]);
    if (key.empty() || columns.size() > kLanguages.size() + 1) {
        return m_problems.add(line.where, "a row is: key | en | cn | tw | th");
    }
    const auto complain = [&](const std::string& fault) { m_problems.add(line.where, '"' + key + "\" " + fault); };

    Row row{{}, line.where};
    // A row with too few columns is still stored, and each language without a text is reported by
    // itself.
    for (size_t i = 0; i < kLanguages.size(); ++i) {
        if (i + 1 < columns.size()) row.texts[i] = unescape(trim(columns[i + 1]));
        const std::string expected = formatArguments(row.texts[0]);
        const std::string found = formatArguments(row.texts[i]);
        if (row.texts[i].empty()) {
            complain(std::string("has no text in ") + kLanguages[i]);
        } else if (found != expected) {
            complain("takes (" + expected + ") in en but (" + found + ") in " + kLanguages[i]);
        }
    }
    // emplace keeps the row that came first, so a later one with the same key is reported and
    // dropped.
    const auto [earlier, isNew] = m_rows.emplace(key, std::move(row));
    if (!isNew) complain("is already defined at " + earlier->second.where);
}

std::string StringRows::toXml(size_t language) const {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<resources>\n";
    for (const auto& [key, row] : m_rows) {
        const std::string text = escapeXml(row.texts[language]);
        xml += key.starts_with("tip.") ? "    <tip>" + text + "</tip>\n"
                                       : "    <string name=\"" + escapeXml(key) + "\">" + text + "</string>\n";
    }
    return xml + "</resources>\n";
}

// The text is used up from the left and a value goes straight to the result, so a "{{" inside a
// value is not expanded. An unknown key is reported and leaves nothing in its place; from an
// unclosed "{{" on, the text is copied as it is.
std::string StringRows::fill(std::string_view text, size_t language, Escape escape, const std::string& where) const {
    std::string filled;
    while (namesString(text)) {
        const size_t open = text.find("{{");
        const size_t close = text.find("}}", open);
        if (close == std::string_view::npos) {
            m_problems.add(where, "\"{{\" is not closed");
            break;
        }
        filled += text.substr(0, open);
        const std::string key = trim(text.substr(open + 2, close - open - 2));
        if (const auto row = m_rows.find(key); row != m_rows.end()) {
            const std::string& value = row->second.texts[language];
            // Only the value is escaped; the text around it is copied unchanged.
            filled += escape == Escape::Xml ? escapeXml(value) : value;
        } else {
            m_problems.add(where, "no string row has the key \"" + key + '"');
        }
        text.remove_prefix(close + 2);
    }
    return filled += text;
}

} // namespace content
