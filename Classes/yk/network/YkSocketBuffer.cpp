/*
 * Appends integers and strings to one byte string and takes them back from a read position that
 * moves forward. The typed functions share two templates, and each read ends in `read`, which
 * checks the bounds and turns the buffer bad.
 */
#include "yk/network/YkSocketBuffer.h"

#include "engine/core/Log.h"
#include "yk/util/Utils.h"

namespace {

/// Nearly every request fits, so it costs one allocation.
constexpr size_t kRequestCapacity = 1024;

} // namespace

YkSocketBuffer::YkSocketBuffer() {
    m_bytes.reserve(kRequestCapacity);
}

template <class Integer>
void YkSocketBuffer::writeBigEndian(Integer value) {
    // The highest byte goes first: an `int16_t` of 258 appends 1, then 2. The shift is signed so
    // that it can pass below 0 and end the loop.
    for (int shift = 8 * (sizeof(Integer) - 1); shift >= 0; shift -= 8) m_bytes += static_cast<char>(value >> shift);
}

template <class Integer>
Integer YkSocketBuffer::readBigEndian() {
    uint64_t value = UINT64_MAX; // -1 in every width, and shifted out by a read that succeeds
    // A failed read is an empty view, so the loop does not run.
    for (const char byte : read(sizeof(Integer))) value = value << 8 | static_cast<uint8_t>(byte);
    return static_cast<Integer>(value);
}

void YkSocketBuffer::writeChar(int8_t value) {
    writeBigEndian(value);
}

void YkSocketBuffer::writeShort(int16_t value) {
    writeBigEndian(value);
}

void YkSocketBuffer::writeInt(int32_t value) {
    writeBigEndian(value);
}

void YkSocketBuffer::writeLongLong(int64_t value) {
    writeBigEndian(value);
}

void YkSocketBuffer::writeString(std::string_view text) {
    // The length counts bytes, with no terminator: "abc" becomes 0, 0, 0, 3 and its three bytes.
    writeInt(static_cast<int32_t>(text.size()));
    write(text);
}

std::string_view YkSocketBuffer::read(int64_t count) {
    if (m_isBad) return {};
    const auto size = static_cast<size_t>(count);
    // The size is compared with what is left, not added to the position, so a huge count cannot
    // overflow.
    if (count < 0 || size > getRemaining()) {
        // A message cut short, or one that names more than it holds: its decoder finds the buffer bad and says so.
        logLine("read buffer short: %lld bytes asked for, %zu left", static_cast<long long>(count), getRemaining());
        markBad();
        return {};
    }
    const std::string_view bytes(m_bytes.data() + m_readPosition, size);
    m_readPosition += size;
    return bytes;
}

int8_t YkSocketBuffer::readChar() {
    return readBigEndian<int8_t>();
}

int16_t YkSocketBuffer::readShort() {
    return readBigEndian<int16_t>();
}

int32_t YkSocketBuffer::readInt() {
    return readBigEndian<int32_t>();
}

int64_t YkSocketBuffer::readLongLong() {
    return readBigEndian<int64_t>();
}

std::string YkSocketBuffer::readString() {
    const int32_t count = readInt();
    return count > 0 ? std::string(read(count)) : std::string();
}

int64_t YkSocketBuffer::getArrivalTime() const {
    return m_arrivalTime.value_or(Utils::currentTimeMillis());
}
