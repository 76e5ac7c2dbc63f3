#pragma once

#include "engine/core/Object.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The bytes of one message, written and read as big-endian integers and length-prefixed strings.
///
/// A read that does not fit makes the buffer bad, and it stays so: every further read gives -1 or an empty string.
/// A decoder can therefore read on without checking each field, as long as it stores nothing lasting once `isBad`.
class YkSocketBuffer final : public Object {
public:
    /// An empty buffer for a request.
    YkSocketBuffer();
    /// A received payload.
    explicit YkSocketBuffer(std::string bytes) : m_bytes(std::move(bytes)) {}

    void write(std::string_view bytes) { m_bytes += bytes; }
    void writeChar(int8_t value);
    void writeShort(int16_t value);
    void writeInt(int32_t value);
    void writeLongLong(int64_t value);
    void writeFlag(bool value) { writeInt(value ? 1 : 0); }
    void writeString(std::string_view text);

    /// The next `count` bytes, valid while the buffer is not written to. A negative count is bad.
    std::string_view read(int64_t count);
    int8_t readChar();
    int16_t readShort();
    int32_t readInt();
    int64_t readLongLong();
    /// Only 1 means yes.
    bool readFlag() { return readInt() == 1; }
    /// A count of 0 or less is an empty string.
    std::string readString();

    // These read the field that matches their argument's type, and leave the argument alone when the read fails.
    void readInto(int32_t& field) { storeIfGood(field, readInt()); }
    void readInto(int64_t& field) { storeIfGood(field, readLongLong()); }
    void readInto(bool& field) { storeIfGood(field, readFlag()); }
    void readInto(std::string& field) { storeIfGood(field, readString()); }
    template <class Enum>
    requires std::is_enum_v<Enum>
    void readInto(Enum& field) { storeIfGood(field, static_cast<Enum>(readInt())); }

    /// Stores a value that has just been read, unless the reading failed.
    template <class Value>
    void storeIfGood(Value& field, Value value) const {
        if (!m_isBad) field = std::move(value);
    }

    /// Reads a count and calls `readEntry` that many times, or until the buffer is bad.
    void readList(auto&& readEntry) {
        for (int32_t left = readInt(); left > 0 && !m_isBad; --left) readEntry();
    }

    /// Where the next read begins. Going back there reads the same fields again; it does not make a bad buffer good.
    size_t getReadPosition() const { return m_readPosition; }
    void rewindTo(size_t position) { m_readPosition = std::min(position, m_bytes.size()); }

    bool isBad() const { return m_isBad; }
    /// For a decoder that meets something it cannot step over.
    void markBad() { m_isBad = true; }

    const std::string& getBytes() const { return m_bytes; }
    size_t getLength() const { return m_bytes.size(); }
    size_t getRemaining() const { return m_bytes.size() - m_readPosition; }

    /// The client time at which a received payload arrived, from which an amount that was true when the server sent it
    /// counts on, however long the message then waits for the main thread. Now, for a buffer that never arrived.
    int64_t getArrivalTime() const;
    void setArrivalTime(int64_t millis) { m_arrivalTime = millis; }
    /// None for a buffer that never arrived.
    std::optional<int64_t> getArrival() const { return m_arrivalTime; }

private:
    template <class Integer>
    void writeBigEndian(Integer value);
    template <class Integer>
    Integer readBigEndian();

    std::string m_bytes;
    size_t m_readPosition = 0;
    bool m_isBad = false;
    std::optional<int64_t> m_arrivalTime;
};
