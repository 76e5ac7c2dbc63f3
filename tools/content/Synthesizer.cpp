/*
 * Builds the samples of one sound. synthesize reads the length and makes a Track; play adds the
 * sounds of the layers and their parts to one shared buffer; finish adds echoes, sets the loudness
 * and moves the buffer out, so it comes last and runs once. In a looping track, what rings past
 * the end wraps round to the start, so the music joins up when repeated; in an effect it is cut
 * off.
 */
#include "tools/content/Synthesizer.h"

#include "tools/content/recipes/Recipes.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <numbers>

namespace content {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kLongestSeconds = 120;
constexpr float kEffectPeak = 0.35f;
constexpr float kMusicPeak = 0.22f;

// One sine of a note's sound. Its frequency is the note's times ratio; with a decay of 3 it has
// sunk to e^-3, about 5 percent, after one second.
struct Partial {
    double ratio;
    double strength;
    double decay; ///< per second
};

struct Instrument {
    double attack;
    double release; ///< how long it rings after the note's end
    std::vector<Partial> partials;
};

// Two ratios that nearly agree beat against each other: for "strings" at 440 Hz, 1 and 1.004 give
// 440 and 441.76 Hz, a swell about 1.8 times a second.
const std::map<std::string, Instrument> kInstruments = {
    {"harp", {0.004, 1.2, {{1, 1, 3}, {2, 0.45, 5}, {3, 0.2, 8}, {4, 0.08, 12}}}},
    {"bell", {0.002, 1.2, {{1, 1, 4}, {2, 0.3, 6}, {3.01, 0.15, 9}, {4.2, 0.08, 14}}}},
    {"flute", {0.06, 0.18, {{1, 1, 0.5}, {2, 0.18, 0.8}, {3, 0.06, 1}}}},
    {"horn", {0.035, 0.2, {{1, 1, 0.7}, {2, 0.65, 0.9}, {3, 0.4, 1.3}, {4, 0.2, 2}, {5, 0.08, 3}}}},
    {"strings", {0.4, 0.7, {{1, 1, 0.1}, {1.004, 0.6, 0.1}, {2, 0.35, 0.2}, {2.995, 0.15, 0.3}}}},
    {"wood", {0.001, 0.12, {{1, 1, 45}, {2.6, 0.4, 70}, {4.1, 0.15, 110}}}},
    {"anvil", {0.001, 0.6, {{1, 1, 9}, {1.51, 0.6, 12}, {2.76, 0.5, 16}, {4.07, 0.25, 24}}}},
    {"drum", {0.003, 0.4, {{1, 1, 11}, {1.5, 0.5, 18}, {2.3, 0.25, 30}}}},
};

/// The frequency of a note such as "C4", "F#5" or "Bb3".
std::optional<double> pitchOf(const std::string& note) {
    // The place of a letter in this string is its distance from C in semitones: C 0, F 5, A 9.
    // "F#5" gives (5 + 1 - 9) / 12 + 1 = 0.75 octaves above A4, about 740 Hz.
    const size_t letter = std::string_view("C.D.EF.G.A.B").find(note[0]);
    if (letter == std::string::npos || note.size() < 2 || note.size() > 3 || !std::isdigit(note.back())) return {};
    const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    return 440 * std::exp2((int(letter) + accidental - 9) / 12.0 + (note.back() - '4'));
}

class Track {
public:
    Track(const Entry& entry, double seconds, bool loops, Problems& problems)
        : m_entry(entry), m_problems(problems), m_samples(size_t(seconds * kSampleRate)), m_loops(loops) {}

    // Starts add up and gains multiply on the way down: a part at 0.25 with gain 0.4, inside a
    // layer at 0.5 with gain 0.5, starts at 0.75 with gain 0.2.
    void play(const std::vector<Layer>& layers, double start, double gain) {
        for (const Layer& layer : layers) {
            Arguments arguments(layer, m_entry, m_problems);
            const double at = start + std::max(0.0, arguments.number("at", 0));
            const double level = gain * arguments.number("gain", 1);
            if (!layer.parts.empty()) {
                play(layer.parts, at, level);
            } else if (const auto found = kInstruments.find(layer.recipe); found != kInstruments.end()) {
                playScore(found->second, arguments, at, level);
            } else if (layer.recipe == "glide" || layer.recipe == "noise") {
                playSweep(layer.recipe == "noise", arguments, at, level);
            } else {
                arguments.complain("no such recipe");
            }
            arguments.rejectUnread();
        }
    }

    std::vector<float> finish() {
        // The echoes are made from a copy; reading m_samples while adding to it would echo the
        // echoes.
        const std::vector<float> dry = m_samples;
        for (const auto& [delay, level] : {std::pair{0.071, 0.16}, {0.163, 0.11}, {0.281, 0.06}}) { // a small hall
            for (size_t i = 0; i < dry.size(); ++i) add(i + size_t(delay * kSampleRate), dry[i] * level);
        }
        // The floor keeps a silent track from dividing by zero.
        float peak = 1e-6f;
        for (const float sample : m_samples) peak = std::max(peak, std::abs(sample));
        const size_t count = m_samples.size();
        for (size_t i = 0; i < count; ++i) {
            // Full level for three quarters of the length, then down in a straight line: of 1000
            // samples, number 875 is at 4 * 125 / 1000 = 0.5. A loop gets no fade, which would
            // leave a dip at the seam.
            const float fadeOut = std::min(1.0f, 4 * float(count - i) / float(count));
            m_samples[i] *= (m_loops ? kMusicPeak : kEffectPeak * fadeOut) / peak;
        }
        return std::move(m_samples);
    }

private:
    void add(size_t index, double value) {
        if (m_loops || index < m_samples.size()) m_samples[index % m_samples.size()] += float(value);
    }

    /// One word for each step: a note, a chord "C4,E4", "-" to hold the last one, or "." to rest.
    void playScore(const Instrument& instrument, Arguments& arguments, double start, double gain) {
        std::vector<std::string> steps;
        while (arguments.hasMore()) {
            for (const std::string& word : split(arguments.text(), ' ')) {
                if (!word.empty()) steps.push_back(word);
            }
        }
        const double step = std::max(0.001, arguments.number("step", 0.1));
        const size_t total = steps.size() * size_t(std::max(1.0, arguments.number("repeat", 1)));
        for (size_t i = 0; i < total; ++i) {
            const size_t index = i % steps.size();
            if (steps[index] == "-" || steps[index] == ".") continue;
            // In "C4 - - E4" with a step of 0.1, C4 is held for 3 steps, or 0.3 seconds, and E4
            // starts at 0.3. The count stops at the end of the pattern, so a hold does not run on
            // into the next repeat.
            size_t held = 1;
            while (index + held < steps.size() && steps[index + held] == "-") ++held;
            for (const std::string& note : split(steps[index], ',')) {
                const auto pitch = pitchOf(note);
                if (!pitch) return arguments.complain('"' + note + "\" is not a note");
                playNote(instrument, *pitch, start + double(i) * step, double(held) * step, gain);
            }
        }
    }

    void playNote(const Instrument& instrument, double pitch, double start, double seconds, double gain) {
        const double count = (seconds + instrument.release) * kSampleRate;
        // Steps per sample of two straight ramps. The fall drops below 1 just when the held time
        // is over, and the lowest of full level, rise and fall is used, so a very short note may
        // not reach full level.
        const double rise = 1 / (instrument.attack * kSampleRate), fall = 1 / (instrument.release * kSampleRate);
        for (const Partial& partial : instrument.partials) {
            // A decaying sine is a point that spirals inwards by the same turn with each sample.
            const std::complex<double> turn =
                std::polar(std::exp(-partial.decay / kSampleRate), kTurn * pitch * partial.ratio / kSampleRate);
            // Starts on the real axis, where the imaginary part is 0, so the wave begins at zero.
            std::complex<double> point = gain * partial.strength;
            for (double i = 0; i < count; ++i, point *= turn) {
                add(size_t(start * kSampleRate + i), point.imag() * std::min({1.0, i * rise, (count - i) * fall}));
            }
        }
    }

    /// A tone, or a band of noise, that slides from one frequency to another.
    void playSweep(bool isNoise, Arguments& arguments, double start, double gain) {
        const double from = std::clamp(arguments.number(), 20.0, 5000.0);
        const double to = std::clamp(arguments.number(), 20.0, 5000.0);
        const double count = std::min(arguments.number(), kLongestSeconds) * kSampleRate;
        // Kept off 0 and 1 because the envelope divides by swell and by 1 - swell.
        const double swell = std::clamp(arguments.number("swell", 0.02), 0.001, 0.99);
        Dice dice(from);
        double phase = 0, low = 0, band = 0;
        for (double i = 0; i < count; ++i) {
            const double t = i / count;
            // The frequency moves by equal ratios: from 200 to 800 Hz it passes 400 halfway.
            // Summing the advance keeps the wave unbroken while the frequency changes.
            const double advance = kTurn * from * std::pow(to / from, t) / kSampleRate;
            phase += advance;
            low += advance * band; // a state-variable band-pass filter
            band += advance * (dice.roll(-1, 1) - low - 0.6 * band);
            const double envelope = t < swell ? t / swell : std::pow((1 - t) / (1 - swell), 2);
            // The band of noise widens as its frequency rises and would get louder; dividing by
            // the root of advance evens that out.
            add(size_t(start * kSampleRate + i),
                gain * envelope * (isNoise ? band / std::sqrt(advance) : std::sin(phase)));
        }
    }

    const Entry& m_entry;
    Problems& m_problems;
    std::vector<float> m_samples;
    bool m_loops;
};

} // namespace

std::vector<float> synthesize(const Entry& entry, Problems& problems) {
    double seconds = 0;
    std::sscanf(entry.size.c_str(), "%lf", &seconds);
    // The negated test also turns away a NaN, and text without a number leaves 0, which fails too.
    // The upper limit bounds the size of the buffer.
    if (!(seconds >= 0.01 && seconds <= kLongestSeconds)) {
        problems.add(entry.where, "a length is in seconds, as 0.5s, or 16s-loop for music");
        return {};
    }
    Track track(entry, seconds, entry.size.ends_with("-loop"), problems);
    track.play(entry.layers, 0, 1);
    return track.finish();
}

} // namespace content
