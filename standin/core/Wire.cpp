#include "standin/core/Wire.h"

#include <algorithm>
#include <charconv>

namespace standin {
namespace {

void append(std::string& bytes, std::int64_t value, int width) {
    for (int shift = 8 * (width - 1); shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift);
}

std::uint64_t bigEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (const char byte : bytes) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

} // namespace

Writer& Writer::i32(std::int64_t value) {
    append(m_bytes, std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX), 4);
    return *this;
}

Writer& Writer::i64(std::int64_t value) {
    append(m_bytes, value, 8);
    return *this;
}

Writer& Writer::raw(std::string_view bytes) {
    m_bytes += bytes;
    return *this;
}

int Reader::i32() {
    return static_cast<int>(bigEndian(take(4)));
}

std::int64_t Reader::i64() {
    return static_cast<std::int64_t>(bigEndian(take(8)));
}

std::string Reader::str() {
    return std::string(take(static_cast<std::size_t>(std::max(0, i32()))));
}

std::string_view Reader::take(std::size_t size) {
    m_bad = m_bad || size > m_rest.size();
    if (m_bad) return {};
    const std::string_view taken = m_rest.substr(0, size);
    m_rest.remove_prefix(size);
    return taken;
}

std::string toHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    for (const char byte : bytes) {
        hex += kDigits[(byte >> 4) & 0xf];
        hex += kDigits[byte & 0xf];
    }
    return hex;
}

std::optional<std::string> fromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (; !hex.empty(); hex.remove_prefix(2)) {
        unsigned char byte = 0;
        if (std::from_chars(hex.data(), hex.data() + 2, byte, 16).ptr != hex.data() + 2) return std::nullopt;
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

} // namespace standin
