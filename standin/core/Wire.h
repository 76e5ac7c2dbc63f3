#pragma once
/// The stand-in's own reader and writer of the wire format: big-endian integers and length-prefixed strings.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace standin {

class Writer {
public:
    /// A value that does not fit is cut to the nearest one that does.
    Writer& i32(std::int64_t value);
    template <class Enum>
    requires std::is_enum_v<Enum> Writer& i32(Enum value) { return i32(static_cast<std::int64_t>(value)); }
    Writer& i64(std::int64_t value);
    Writer& flag(bool value) { return i32(value ? 1 : 0); }
    Writer& count(std::size_t value) { return i32(static_cast<std::int64_t>(value)); }
    Writer& str(std::string_view text) { return count(text.size()).raw(text); }
    Writer& raw(std::string_view bytes);

    const std::string& bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

/// Remembers that it ran dry; from then on every field reads as 0 or empty.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_rest(bytes) {}

    int i32();
    std::int64_t i64();
    std::string str();

    bool atEnd() const { return m_rest.empty(); }
    bool bad() const { return m_bad; }

private:
    std::string_view take(std::size_t size);

    std::string_view m_rest;
    bool m_bad = false;
};

// How each type of a handler's parameters is read. A module adds an overload for a record of its own.
inline void read(Reader& in, int& value) {
    value = in.i32();
}
inline void read(Reader& in, std::int64_t& value) {
    value = in.i64();
}
inline void read(Reader& in, bool& value) {
    value = in.i32() == 1;
}
inline void read(Reader& in, std::string& value) {
    value = in.str();
}
template <class T>
void read(Reader& in, std::vector<T>& list) {
    for (int left = in.i32(); left > 0 && !in.bad(); --left) read(in, list.emplace_back());
}

std::string toHex(std::string_view bytes);
std::optional<std::string> fromHex(std::string_view hex);

} // namespace standin
