#include "platform/audio/ClipSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace sv {
namespace {

constexpr double kRate = ClipPcm::kSampleRate;
constexpr double kNyquist = kRate / 2;
constexpr int kRetuneInterval = 32;  // samples between filter updates while a cutoff sweeps

int sampleCount(float seconds) {
    return std::max(1, static_cast<int>(std::lround(seconds * kRate)));
}

// splitmix64: small, and the same sequence on every platform (unlike std distributions).
class NoiseSource {
public:
    explicit NoiseSource(std::uint64_t seed) : state_(seed) {}

    float next() {
        state_ += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<float>(z >> 40) * (2.0f / 16777216.0f) - 1.0f;
    }

private:
    std::uint64_t state_;
};

std::uint64_t nameSeed(const std::string& name) {
    std::uint64_t hash = 0xCBF29CE484222325ull;  // FNV-1a
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    return hash;
}

// A table with linear interpolation: errors below -120 dB, and several times faster than
// std::sin, which matters for the music's thousands of partial-samples.
float sineAt(double p) {
    constexpr int kSize = 4096;
    static const std::array<float, kSize + 1> table = [] {
        std::array<float, kSize + 1> values{};
        for (int i = 0; i <= kSize; ++i) values[i] = static_cast<float>(std::sin(2 * std::numbers::pi * i / kSize));
        return values;
    }();
    const double x = p * kSize;
    const int i = static_cast<int>(x);
    const float f = static_cast<float>(x - i);
    return table[i] + f * (table[i + 1] - table[i]);
}

// `phase` in cycles; every wave starts at its zero crossing except the square and the saw.
float waveAt(Wave wave, double phase) {
    const double p = phase - std::floor(phase);
    switch (wave) {
    case Wave::Sine: return sineAt(p);
    case Wave::Square: return p < 0.5 ? 1.0f : -1.0f;
    case Wave::Triangle: return static_cast<float>(p < 0.25 ? 4 * p : p < 0.75 ? 2 - 4 * p : 4 * p - 4);
    case Wave::Saw: return static_cast<float>(2 * p - 1);
    case Wave::Noise: break;
    }
    return 0;
}

// One second-order section (the audio-EQ cookbook's low-/high-pass). Two in a row with the
// Butterworth Qs below make a fourth-order filter: steep enough that filtered noise sounds
// muffled or hissy rather than just a little coloured.
constexpr double kButterworthQs[] = {0.5412, 1.3066};

class Biquad {
public:
    Biquad(bool highpass, double q, const Sweep& cutoff, int length)
        : highpass_(highpass), q_(q), cutoff_(cutoff), length_(length) {
        tune(0);
    }

    float process(int k, float x) {
        if (cutoff_.start != cutoff_.end && k % kRetuneInterval == 0) tune(k);
        const float y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }

private:
    void tune(int k) {
        const double cutoff = std::min<double>(cutoff_.at(static_cast<float>(k) / length_), 0.45 * kRate);
        const double w = 2 * std::numbers::pi * cutoff / kRate;
        const double cosW = std::cos(w);
        const double alpha = std::sin(w) / (2 * q_);
        const double a0 = 1 + alpha;
        const double edge = highpass_ ? (1 + cosW) / 2 : (1 - cosW) / 2;
        b0_ = static_cast<float>(edge / a0);
        b1_ = static_cast<float>((highpass_ ? -2 : 2) * edge / a0);
        b2_ = b0_;
        a1_ = static_cast<float>(-2 * cosW / a0);
        a2_ = static_cast<float>((1 - alpha) / a0);
    }

    bool highpass_;
    double q_;
    Sweep cutoff_;
    int length_;
    float b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float z1_ = 0, z2_ = 0;
};

// Steps through an envelope one sample at a time.
class EnvelopeCursor {
public:
    EnvelopeCursor(const Envelope& envelope, int length)
        : sustain_(envelope.sustain),
          attack_(envelope.attack * kRate),
          release_(envelope.release * kRate),
          length_(length),
          decayFactor_(envelope.decay > 0 ? std::exp(-5.0 / (envelope.decay * kRate)) : 0) {}

    float next(int k) {
        double level = 1;
        if (k < attack_) {
            level = k / attack_;
        } else {
            level = sustain_ + (1 - sustain_) * decayLevel_;
            decayLevel_ *= decayFactor_;
        }
        const int left = length_ - k;
        if (left < release_) level *= left / release_;
        return static_cast<float>(level);
    }

    // A decay to zero sustain that has fallen below -100 dB stays silent: stop rendering.
    bool finished(int k) const { return sustain_ == 0 && k >= attack_ && decayLevel_ < 1e-5; }

private:
    double sustain_, attack_, release_;
    int length_;
    double decayFactor_;
    double decayLevel_ = 1;
};

// A partial as the render loop needs it: a phase ratio and a level that fades by a factor.
struct PartialCursor {
    double ratio;
    double level;
    double fade;
};

std::vector<PartialCursor> audiblePartials(const Voice& voice) {
    std::vector<PartialCursor> cursors;
    const double highest = std::max(voice.freq.start, voice.freq.end);
    for (const Partial& partial : voice.partials) {
        if (partial.ratio * highest >= kNyquist) continue;  // would only alias
        const double fade = partial.decay > 0 ? std::exp(-1.0 / (partial.decay * kRate)) : 1;
        cursors.push_back({partial.ratio, partial.gain, fade});
    }
    return cursors;
}

void renderVoice(const Voice& voice, std::uint64_t seed, bool wrap, std::vector<float>& mix) {
    const int start = static_cast<int>(std::lround(voice.at * kRate));
    const int length = sampleCount(voice.length);
    std::vector<Biquad> filters;
    for (const double q : kButterworthQs) {
        if (voice.filter.highpass) filters.emplace_back(true, q, *voice.filter.highpass, length);
        if (voice.filter.lowpass) filters.emplace_back(false, q, *voice.filter.lowpass, length);
    }
    EnvelopeCursor envelope(voice.envelope, length);
    std::vector<PartialCursor> partials = audiblePartials(voice);
    NoiseSource noise(seed);
    double freq = voice.freq.start;
    const double glide = voice.freq.start == voice.freq.end ? 1 : std::pow(voice.freq.end / voice.freq.start, 1.0 / length);
    double phase = 0;
    const int total = static_cast<int>(mix.size());

    for (int k = 0; k < length && !envelope.finished(k); ++k) {
        float x = 0;
        if (voice.wave == Wave::Noise) {
            x = noise.next();
        } else {
            for (PartialCursor& partial : partials) {
                x += static_cast<float>(partial.level) * waveAt(voice.wave, phase * partial.ratio);
                partial.level *= partial.fade;
            }
            phase += freq / kRate;
            freq *= glide;
        }
        for (Biquad& filter : filters) x = filter.process(k, x);
        const int index = start + k;
        if (index >= total && !wrap) break;
        mix[static_cast<std::size_t>(index % total)] += x * envelope.next(k) * voice.gain;
    }
}

}  // namespace

ClipPcm synthesise(const SoundClip& clip, std::stop_token stop) {
    std::vector<float> mix(static_cast<std::size_t>(sampleCount(clip.length())), 0.0f);
    const std::uint64_t seed = nameSeed(clip.name);
    for (std::size_t i = 0; i < clip.voices.size(); ++i) {
        if (stop.stop_requested()) return {};
        renderVoice(clip.voices[i], seed + i * 0x9E3779B97F4A7C15ull, clip.loop > 0, mix);
    }

    float peak = 0;
    for (const float x : mix) peak = std::max(peak, std::abs(x));
    const float scale = peak > 0 ? clip.volume * 32767.0f / peak : 0;
    ClipPcm pcm;
    pcm.samples.reserve(mix.size());
    for (const float x : mix)
        pcm.samples.push_back(static_cast<std::int16_t>(std::clamp(std::lround(x * scale), -32767l, 32767l)));
    return pcm;
}

}  // namespace sv
