#include "tools/content/Steps.h"
#include "tools/content/Synthesizer.h"

#include <lame/lame.h>
#include <memory>

namespace content {
namespace {

/// Empty when the encoder fails.
std::string encodeMp3(const std::vector<float>& samples) {
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
    if (!lame) return {};
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_out_samplerate(lame.get(), kSampleRate);
    lame_set_num_channels(lame.get(), 1);
    lame_set_mode(lame.get(), MONO);
    lame_set_brate(lame.get(), 64);
    lame_set_quality(lame.get(), 7);
    if (lame_init_params(lame.get()) < 0) return {};

    std::vector<unsigned char> bytes(samples.size() * 5 / 4 + 14400); // the encoder's worst case, and its flush
    const int room = int(bytes.size());
    const int body = lame_encode_buffer_ieee_float(lame.get(), samples.data(), samples.data(), int(samples.size()),
                                                   bytes.data(), room);
    const int tail = body < 0 ? -1 : lame_encode_flush(lame.get(), bytes.data() + body, room - body);
    if (tail < 0) return {};
    // The first frame tells a decoder how much padding to drop, without which a loop would stumble.
    lame_get_lametag_frame(lame.get(), bytes.data(), bytes.size());
    return {bytes.begin(), bytes.begin() + body + tail};
}

} // namespace

void buildSound(const Path& manifest, const Path& root, Problems& problems) {
    for (const Entry& entry : readManifest(manifest, problems)) {
        const std::string mp3 = encodeMp3(synthesize(entry, problems));
        if (mp3.empty()) problems.add(entry.where, "cannot be encoded");
        writeFile(root / entry.name, mp3, problems);
    }
}

} // namespace content
