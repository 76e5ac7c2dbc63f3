// Whatever arrives as any reply or push, decoding it must be safe, and so must looking at the model afterwards.
//
// An input is a patch on one of the samples, so even an empty corpus reaches the last field of the longest message:
//   2 bytes  the message id (the next higher one, if there is no such message)
//   1 byte   which of that message's samples
//   1 byte   the flags below
//   2 bytes  where in the sample the remaining bytes go

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "support/Sandbox.h"
#include "support/messages/Samples.h"

namespace {

constexpr size_t kHeaderSize = 6;
enum Flag { SignedOut = 1, NoHero = 2, Insert = 4, DropRest = 8, Twice = 16 };

struct Sample {
    const sample::Row* row;
    const sample::Answer* answer;
};

std::map<int, std::vector<Sample>> loadSamples() {
    sandbox::enter();
    setLogSink([](const std::string&) {});
    sample::loadTables();
    std::map<int, std::vector<Sample>> byId;
    for (const sample::Row& row : sample::allRows())
        for (const sample::Answer& answer : row.answers) byId[row.id].push_back({&row, &answer});
    return byId;
}

std::string patched(std::string bytes, size_t offset, const std::string& patch, int flags) {
    const size_t replaced = flags & DropRest ? std::string::npos : flags & Insert ? 0 : patch.size();
    return bytes.replace(offset % (bytes.size() + 1), replaced, patch);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto samples = loadSamples();
    if (size < kHeaderSize) return 0;
    const auto found = samples.lower_bound(data[0] << 8 | data[1]);
    if (found == samples.end()) return 0;

    const auto [row, answer] = found->second[data[2] % found->second.size()];
    const int flags = data[3];
    const std::string bytes =
        patched(answer->bytes.bytes(), data[4] << 8 | data[5], {data + kHeaderSize, data + size}, flags);

    sample::resetModel();
    if (flags & NoHero) Player::getInstance()->setCurrentHero(nullptr);
    if (flags & SignedOut) sample::signOut();
    const Ref<YkProtocol> first = row->receive(bytes);
    const Ref<YkProtocol> repeated = row->receive(bytes);
    first->decode();
    if (flags & Twice) repeated->decode();

    advanceVirtualClock(std::chrono::seconds(1));
    sample::snapshot();
    return 0;
}
