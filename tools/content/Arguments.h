#pragma once
/// What a manifest hands to a recipe: values by position and options by name, checked as they are read.

#include "tools/content/Manifest.h"
#include "tools/content/Palette.h"

#include <optional>
#include <set>

namespace content {

struct Vec {
    double x = 0;
    double y = 0;

    friend Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec operator*(Vec a, double factor) { return {a.x * factor, a.y * factor}; }
};

/// A number may be written as key frames, "0~1~0", which a range of names runs through from its first to its last.
class Arguments {
public:
    Arguments(const Layer& layer, const Entry& entry, Problems& problems)
        : m_layer(layer), m_entry(entry), m_problems(problems) {}

    // Each call takes the next value.
    std::string text();
    double number() { return toNumber(text()); }
    Rgba colour() { return toColour(text()); }
    Vec pair() { return toPair(text()); }
    bool hasMore() const { return m_next < m_layer.values.size(); }

    std::optional<std::string> option(const std::string& name);
    double number(const std::string& name, double fallback);
    Rgba colour(const std::string& name, Rgba fallback);
    /// "x,y", or one number for both.
    Vec pair(const std::string& name, Vec fallback);
    bool flag(const std::string& name) { return number(name, 0) != 0; }

    double progress() const { return m_entry.progress; }
    void complain(const std::string& message) { m_problems.add(m_entry.where, m_layer.recipe + ": " + message); }
    /// Names whatever the recipe did not read, which is usually a misspelling.
    void rejectUnread();

private:
    double toNumber(const std::string& text);
    Rgba toColour(const std::string& text);
    Vec toPair(const std::string& text);

    const Layer& m_layer;
    const Entry& m_entry;
    Problems& m_problems;
    size_t m_next = 0;
    std::set<std::string> m_read;
};

} // namespace content
