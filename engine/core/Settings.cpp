/*
 * Keeps settings as text in a sorted map that is read once, in the constructor, and written back
 * whole by `flush`. The typed getters and setters all go through the string ones, so a number is
 * stored as its decimal digits and a bool as 0 or 1.
 */
#include "engine/core/Settings.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

#include <iomanip>
#include <sstream>

// The file holds a quoted key and a quoted value on each line.

Settings& Settings::shared() {
    static Settings settings(files::writablePath() + kFileName);
    return settings;
}

Settings::Settings(std::string path) : m_path(std::move(path)) {
    std::istringstream in(files::read(m_path, files::IfMissing::StaySilent).value_or(""));
    while (in.peek() != EOF) {
        std::string key;
        std::string value;
        // The quote is checked first because `std::quoted` would otherwise accept a bare word. The
        // last line needs its line break too, so a file cut off in the middle counts as damaged.
        if (in.peek() != '"' || !(in >> std::quoted(key) >> std::quoted(value)) || in.get() != '\n') {
            logLine("settings file %s is damaged", m_path.c_str());
            m_values.clear();
            return;
        }
        m_values[key] = value;
    }
}

bool Settings::getBool(const std::string& key, bool fallback) const {
    return getInt(key, fallback) != 0;
}

// A missing key and a value that starts with no number both give `fallback`, while "12abc" gives
// 12.
int Settings::getInt(const std::string& key, int fallback) const {
    return parseNumber<int>(getString(key)).value_or(fallback);
}

std::string Settings::getString(const std::string& key, const std::string& fallback) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? fallback : found->second;
}

void Settings::setBool(const std::string& key, bool value) {
    setInt(key, value);
}

void Settings::setInt(const std::string& key, int value) {
    setString(key, std::to_string(value));
}

void Settings::setString(const std::string& key, const std::string& value) {
    m_values[key] = value;
}

bool Settings::flush() const {
    std::ostringstream out;
    for (const auto& [key, value] : m_values) out << std::quoted(key) << ' ' << std::quoted(value) << '\n';
    return files::replace(m_path, out.str());
}
