#pragma once

#include "yk/network/YkSocketBuffer.h"

#include <functional>
#include <optional>
#include <span>

/// What travels on the wire: a 32-bit length (the payload's plus 4), a 32-bit time stamp, and the payload.
struct Frame {
    static constexpr size_t kHeaderSize = 8;
    static constexpr size_t kMaxPayload = 64 << 20;

    int32_t stamp = 0;
    /// Null in a time-stamp packet.
    Ref<YkSocketBuffer> payload;
};

/// Fills the front of the span with the stream's next bytes and says how many; 0 when the stream has ended.
using ByteSource = std::function<size_t(std::span<char>)>;

/// Told of each piece of a payload as it arrives: its size, and the payload so far.
using PayloadProgress = std::function<void(size_t count, std::string_view arrived)>;

/// The next frame; none if the stream ends inside it or its payload is too large. Reports each piece of the payload.
std::optional<Frame> readFrame(const ByteSource& source, const PayloadProgress& onPayloadBytes);

enum class WriteResult {
    Written,
    /// Timed out before the first byte, so the stream is still in step.
    Dropped,
    Failed,
};

WriteResult writeFrame(int descriptor, int32_t stamp, std::string_view payload);
