/*
 * Reads and writes whole frames on a byte stream that may deliver or accept them in pieces.
 * readFrame collects the fixed header, checks the stated length and then gathers the payload step
 * by step, reporting progress on the way. writeFrame hands header and payload to sendData as two
 * pieces, which are sent until both are used up. Neither keeps state between calls, so the stream
 * must stand at the start of a frame when one begins.
 */
#include "yk/network/Frame.h"

#include "engine/core/Log.h"

#include <arpa/inet.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace {

constexpr uint32_t kStampSize = 4;
/// A payload's memory is touched only as its bytes arrive, so a stated length alone costs nothing.
constexpr size_t kGrowthStep = 256 << 10;

struct Header {
    uint32_t length;
    uint32_t stamp;
};

// The source may give less than was asked for, so this loops until the span is full. False means
// that the stream ended first.
bool receiveData(const ByteSource& source, std::span<char> destination, const std::function<void(size_t)>& onBytes) {
    while (!destination.empty()) {
        const size_t count = source(destination);
        if (count == 0) return false;
        logLine("Receive %d bytes", static_cast<int>(count));
        if (onBytes) onBytes(count);
        destination = destination.subspan(count);
    }
    return true;
}

WriteResult sendData(int descriptor, std::array<iovec, 2> pieces) {
    // The message points into `pieces`, which is shortened after each send, so the next call goes
    // on where the last one stopped.
    msghdr message{};
    message.msg_iov = pieces.data();
    message.msg_iovlen = pieces.size();
    // Once a byte is out, the peer expects the rest of the frame, so a later failure can no longer
    // count as Dropped.
    bool started = false;
    while (pieces[0].iov_len + pieces[1].iov_len > 0) {
        const ssize_t sent = sendmsg(descriptor, &message, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) {
            const int error = sent < 0 ? errno : 0;
            logLine("write error code: %d", error);
            return error == ETIMEDOUT && !started ? WriteResult::Dropped : WriteResult::Failed;
        }
        logLine("Send %d bytes", static_cast<int>(sent));
        started = true;
        auto left = static_cast<size_t>(sent);
        // With a header of 8 bytes and a payload of 100, a send of 50 uses up the header and 42
        // bytes of the payload, which leaves 58.
        for (iovec& piece : pieces) {
            const size_t taken = std::min(left, piece.iov_len);
            piece = {static_cast<char*>(piece.iov_base) + taken, piece.iov_len - taken};
            left -= taken;
        }
    }
    return WriteResult::Written;
}

} // namespace

std::optional<Frame> readFrame(const ByteSource& source, const PayloadProgress& onPayloadBytes) {
    Header header{};
    if (!receiveData(source, {reinterpret_cast<char*>(&header), sizeof header}, nullptr)) return std::nullopt;
    const uint32_t length = ntohl(header.length);
    const auto stamp = static_cast<int32_t>(ntohl(header.stamp));
    // This also keeps the subtraction below from wrapping round for lengths under 4.
    if (length <= kStampSize) return Frame{stamp, nullptr};

    const size_t size = length - kStampSize;
    if (size > Frame::kMaxPayload) {
        logLine("a frame of %zu bytes is too large", size);
        return std::nullopt;
    }
    std::string payload;
    // Reserving the full size keeps the resizes below from copying what has already arrived.
    payload.reserve(size);
    size_t arrived = 0;
    const std::function onBytes = [&](size_t count) {
        arrived += count;
        if (onPayloadBytes) onPayloadBytes(count, std::string_view(payload).substr(0, arrived));
    };
    // A payload of 600 KiB grows to 256, then 512, then 600 KiB, each step being filled before the
    // next begins.
    while (payload.size() < size) {
        const size_t filled = payload.size();
        payload.resize(std::min(size, filled + kGrowthStep));
        if (!receiveData(source, std::span(payload).subspan(filled), onBytes)) return std::nullopt;
    }
    return Frame{stamp, makeRef<YkSocketBuffer>(std::move(payload))};
}

WriteResult writeFrame(int descriptor, int32_t stamp, std::string_view payload) {
    // A payload of 10 bytes is announced as 14, since the length counts the stamp too.
    Header header{htonl(static_cast<uint32_t>(payload.size()) + kStampSize), htonl(static_cast<uint32_t>(stamp))};
    return sendData(descriptor,
                    {iovec{&header, sizeof header}, iovec{const_cast<char*>(payload.data()), payload.size()}});
}
