/*
 * Reads the values and options of one layer as text, numbers, colours or pairs. Values are taken
 * in turn through a cursor, while options are looked up by name and noted as read. Bad input is
 * reported and replaced by a default, so the caller always gets a result. rejectUnread belongs
 * after the last read, because it reports what has not been asked for until then.
 */
#include "tools/content/Arguments.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace content {

std::string Arguments::text() {
    if (hasMore()) return m_layer.values[m_next++];
    complain("too few values");
    return {};
}

std::optional<std::string> Arguments::option(const std::string& name) {
    const auto found = m_layer.options.find(name);
    if (found == m_layer.options.end()) return std::nullopt;
    m_read.insert(name);
    return found->second;
}

double Arguments::number(const std::string& name, double fallback) {
    const auto value = option(name);
    return value ? toNumber(*value) : fallback;
}

Rgba Arguments::colour(const std::string& name, Rgba fallback) {
    const auto value = option(name);
    return value ? toColour(*value) : fallback;
}

Vec Arguments::pair(const std::string& name, Vec fallback) {
    const auto value = option(name);
    return value ? toPair(*value) : fallback;
}

void Arguments::rejectUnread() {
    if (hasMore()) complain("too many values");
    for (const auto& [name, value] : m_layer.options) {
        if (!m_read.contains(name)) complain("no option \"" + name + '"');
    }
}

double Arguments::toNumber(const std::string& text) {
    std::vector<double> keys;
    for (const std::string& key : split(text, '~')) {
        const char* end = key.data() + key.size();
        const auto parsed = std::from_chars(key.data(), end, keys.emplace_back());
        // A key that does not parse stays 0, the value it was added with.
        if (parsed.ec != std::errc() || parsed.ptr != end) complain('"' + text + "\" is not a number");
    }
    // With "0~1~0" and progress 0.25 the position is 0.5, halfway from key 0 to key 1, which gives
    // 0.5.
    const double position = progress() * double(keys.size() - 1);
    const size_t before = size_t(position);
    // At progress 1 "before" is already the last key, and the min keeps the next index inside the
    // list.
    return std::lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], position - double(before));
}

Rgba Arguments::toColour(const std::string& text) {
    const auto colour = parseColour(text);
    if (!colour) complain('"' + text + "\" is not a colour");
    return colour.value_or(Rgba{});
}

Vec Arguments::toPair(const std::string& text) {
    const std::vector<std::string> halves = split(text, ',');
    return {toNumber(halves.front()), toNumber(halves.back())};
}

} // namespace content
