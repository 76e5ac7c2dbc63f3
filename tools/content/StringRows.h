#pragma once
/// Every text of the game in every language, read from rows of the form `key | en | cn | tw | th`.

#include "tools/content/Source.h"

#include <array>
#include <map>

namespace content {

/// The language folders, in the order of a row's columns.
inline constexpr std::array<const char*, 4> kLanguages = {"en", "cn", "tw", "th"};

/// Whether the text holds a `{{key}}`, and so differs between languages.
inline bool namesString(std::string_view text) {
    return text.find("{{") != std::string_view::npos;
}

class StringRows {
public:
    enum class Escape { None, Xml };

    /// Reads every ".txt" file of the folder.
    StringRows(const Path& folder, Problems& problems);

    /// The text of one language's "stringsRes.xml". Rows whose key starts with "tip." become loading tips.
    std::string toXml(size_t language) const;
    /// The text with each `{{key}}` replaced by that row's text.
    std::string fill(std::string_view text, size_t language, Escape escape, const std::string& where) const;

private:
    struct Row {
        std::array<std::string, kLanguages.size()> texts;
        std::string where;
    };

    void addRow(const Line& line);

    std::map<std::string, Row> m_rows;
    Problems& m_problems;
};

} // namespace content
