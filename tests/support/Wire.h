/*
 * Builds message bytes by hand, so that tests can compare them with what the client writes or feed
 * them to its decoders. Each call appends to one byte string and returns the same object, so the
 * order of the chained calls is the order on the wire.
 */
#pragma once

#include "yk/network/YkSocketBuffer.h"

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

/// Spells out the bytes of a message, field by field, without the client's own writer:
/// `Wire().i32(40501).str("name").i64(7)`.
class Wire {
public:
    Wire& i8(int value) { return bigEndian(value, 1); }
    Wire& i16(int value) { return bigEndian(value, 2); }
    Wire& i32(int64_t value) { return bigEndian(value, 4); }
    Wire& i32(std::initializer_list<int64_t> values) {
        for (const int64_t value : values) i32(value);
        return *this;
    }
    Wire& i64(int64_t value) { return bigEndian(value, 8); }
    // The length counts bytes, not characters: "Bo" becomes 00 00 00 02 42 6f.
    Wire& str(std::string_view text) { return i32(static_cast<int64_t>(text.size())).raw(text); }
    Wire& raw(std::string_view bytes) {
        m_bytes += bytes;
        return *this;
    }
    Wire& add(const Wire& other) { return raw(other.m_bytes); }

    const std::string& bytes() const { return m_bytes; }
    /// The bytes as they reach a decoder.
    Ref<YkSocketBuffer> buffer() const { return makeRef<YkSocketBuffer>(m_bytes); }

    bool operator==(const Wire&) const = default;

    friend std::ostream& operator<<(std::ostream& out, const Wire& wire) {
        constexpr std::string_view kDigits = "0123456789abcdef";
        for (size_t i = 0; i < wire.m_bytes.size(); ++i) {
            // A plain char may be negative from 0x80 up, which would index before the digits.
            const auto byte = static_cast<unsigned char>(wire.m_bytes[i]);
            out << (i > 0 && i % 4 == 0 ? " " : "") << kDigits[byte / 16] << kDigits[byte % 16];
        }
        return out;
    }

private:
    // Highest byte first; bits above the width are dropped. 40501 in four bytes is 00 00 9e 35,
    // and -1 is all ff.
    Wire& bigEndian(int64_t value, int width) {
        for (int shift = 8 * (width - 1); shift >= 0; shift -= 8) m_bytes += static_cast<char>(value >> shift);
        return *this;
    }

    std::string m_bytes;
};

/// The start of a request's payload.
inline Wire Request(int messageId) {
    return Wire().i32(messageId);
}
