// Any byte stream, cut into pieces of any size, must end in whole frames or in no frame.

#include "engine/core/Log.h"
#include "yk/network/Frame.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    setLogSink([](const std::string&) {});
    // Maps the first byte to 1 to 256, so a piece is never empty while bytes remain. A count of 0
    // from the source therefore means the end of the stream.
    const size_t pieceSize = data[0] + 1u;
    std::span stream(data + 1, size - 1);
    const ByteSource source = [&](std::span<char> destination) {
        const size_t count = std::min({pieceSize, stream.size(), destination.size()});
        std::ranges::copy(stream.first(count), destination.begin());
        stream = stream.subspan(count);
        return count;
    };
    size_t reported = 0;
    const PayloadProgress report = [&](size_t count, std::string_view arrived) {
        reported += count;
        // The view must hold all of the payload that has arrived so far, not just the newest
        // piece.
        if (arrived.size() != reported) std::abort();
    };
    while (const auto frame = readFrame(source, report)) {
        // The reported counts must add up to the payload length, or to 0 without a payload. The
        // exchange also resets the sum for the next frame.
        if (std::exchange(reported, 0) != (frame->payload ? frame->payload->getLength() : 0)) std::abort();
        if (frame->payload) frame->payload->readList([&] { frame->payload->readString(); });
    }
    return 0;
}
