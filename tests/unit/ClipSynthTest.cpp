/*
 * Sounds described in JSON are rendered to 16-bit samples, and the samples are measured instead of
 * being compared with stored audio. Most tests go through render, which loads one description into
 * a SoundLibrary and synthesises it; the first test walks the shipped sounds.json instead. Time
 * windows cut by seconds feed levels, for loudness, and zeroCrossings, for pitch and brightness.
 * The windows keep clear of attacks, note changes and voice edges, so tolerances stay small.
 */
#include "platform/audio/ClipSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>
#include <string>

namespace sv {
namespace {

constexpr int kRate = ClipPcm::kSampleRate;

struct Levels {
    int peak = 0;
    double rms = 0;
};

Levels levels(std::span<const std::int16_t> samples) {
    Levels result;
    double sum = 0;
    for (const std::int16_t s : samples) {
        // As an int, -32768 gives a peak of 32768, which int16_t cannot hold.
        result.peak = std::max(result.peak, std::abs(static_cast<int>(s)));
        // The squares are summed as double because two full-scale ones, 2 * 2^30, already overflow
        // an int.
        sum += static_cast<double>(s) * s;
    }
    result.rms = samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
    return result;
}

// Zero counts as positive, so {5, 0, -3, 0} gives 2. A sine crosses twice per period, so n
// crossings in t seconds mean n / (2t) Hz.
int zeroCrossings(std::span<const std::int16_t> samples) {
    int count = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        if ((samples[i - 1] < 0) != (samples[i] < 0)) ++count;
    return count;
}

// A view into pcm, not a copy, so pcm must outlive it. Only the end is clamped to the clip; from
// must lie inside it.
std::span<const std::int16_t> seconds(const ClipPcm& pcm, float from, float to) {
    const auto begin = static_cast<std::size_t>(from * kRate);
    const auto end = std::min(pcm.samples.size(), static_cast<std::size_t>(to * kRate));
    return std::span<const std::int16_t>(pcm.samples).subspan(begin, end - begin);
}

ClipPcm render(const std::string& json, const std::string& name = "A") {
    SoundLibrary library;
    library.load(Json::parse("{\"" + name + "\": " + json + "}"), "t.json");
    return synthesise(*library.find(name));
}

TEST(ClipSynth, EveryShippedClipIsAudibleUnclippedAndOfASensibleLength) {
    SoundLibrary library;
    library.loadFile(SV_CONTENT_DIR "/sounds.json");
    for (const std::string& name : library.names()) {
        SCOPED_TRACE(name);
        const SoundClip& clip = *library.find(name);
        const ClipPcm pcm = synthesise(clip);
        const Levels all = levels(pcm.samples);
        // The margin of 1 leaves room for rounding: a volume of 0.5 asks for 16383.5, which no
        // sample can hold.
        EXPECT_NEAR(all.peak, clip.volume * 32767, 1) << "normalised to its volume";
        // One full-scale sample among 10000 silent ones has an rms of 0.01 of the peak and fails;
        // a steady sine has about 0.71.
        EXPECT_GT(all.rms, 0.04 * all.peak) << "more than a few isolated spikes";
        EXPECT_GT(levels(seconds(pcm, 0, 0.005f)).peak, 0) << "sounds at once when played";
        if (clip.loop > 0) {
            EXPECT_GE(pcm.seconds(), 10.0f);
            EXPECT_LE(pcm.seconds(), 30.0f);
            EXPECT_LT(std::abs(pcm.samples.back() - pcm.samples.front()), 0.05 * all.peak) << "a seam in the loop";
        } else {
            EXPECT_GE(pcm.seconds(), 0.04f);
            EXPECT_LE(pcm.seconds(), 0.8f);
            EXPECT_LT(std::abs(pcm.samples.back()), 0.01 * all.peak) << "ends in a click";
        }
    }
}

TEST(ClipSynth, LengthFollowsTheLastVoice) {
    const ClipPcm pcm = render(R"({"layers": [{"wave": "sine", "freq": 440, "length": 0.2, "at": 0.05}]})");
    EXPECT_EQ(pcm.samples.size(), static_cast<std::size_t>(0.25 * kRate));
    EXPECT_EQ(levels(seconds(pcm, 0, 0.049f)).peak, 0);
}

TEST(ClipSynth, IsDeterministicAndSeedsNoiseByName) {
    const std::string noise = R"({"layers": [{"wave": "noise", "length": 0.2, "filter": {"highpass": 500}}]})";
    EXPECT_EQ(render(noise).samples, render(noise).samples);
    EXPECT_NE(render(noise, "A").samples, render(noise, "B").samples);
}

TEST(ClipSynth, LayersAndRepeatsGetTheirOwnNoise) {
    // The repeat comes exactly one length later, so each window holds one burst. If the second
    // reused the first one's noise, the windows would match sample for sample.
    const ClipPcm pcm = render(R"({"layers": [{"wave": "noise", "length": 0.1, "env": {"attack": 0, "release": 0},
                                                "repeat": {"count": 2, "every": 0.1}}]})");
    const auto first = seconds(pcm, 0, 0.1f);
    const auto second = seconds(pcm, 0.1f, 0.2f);
    EXPECT_FALSE(std::equal(first.begin(), first.end(), second.begin()));
}

TEST(ClipSynth, SweepMovesThePitchEvenlyInPitch) {
    const ClipPcm pcm = render(R"({"layers": [{"wave": "sine", "freq": [200, 2000], "length": 1}]})");
    // f(t) = 200 * 10^t crosses zero 2 * integral of f times between t0 and t1.
    const auto expected = [](double t0, double t1) {
        return 2 * 200 / std::log(10.0) * (std::pow(10.0, t1) - std::pow(10.0, t0));
    };
    // About 50 crossings are expected here and 318 in the later window. A sweep even in hertz, 200
    // + 1800t, would give 76 and 364, so both checks tell the two apart.
    EXPECT_NEAR(zeroCrossings(seconds(pcm, 0.05f, 0.15f)), expected(0.05, 0.15), 2);
    EXPECT_NEAR(zeroCrossings(seconds(pcm, 0.85f, 0.95f)), expected(0.85, 0.95), 2);
}

TEST(ClipSynth, NotesSoundAtTheirPitch) {
    const ClipPcm pcm = render(R"({"layers": [{"wave": "square", "notes": ["A4", "A5"], "step": 0.5}]})");
    // 0.3 s at 440 Hz is 264 crossings, and the octave above gives 528. Both windows stay 0.1 s
    // away from the note change at 0.5 s.
    EXPECT_NEAR(zeroCrossings(seconds(pcm, 0.1f, 0.4f)), 2 * 0.3 * 440, 4);
    EXPECT_NEAR(zeroCrossings(seconds(pcm, 0.6f, 0.9f)), 2 * 0.3 * 880, 4);
}

TEST(ClipSynth, LowpassDarkensAndHighpassBrightensNoise) {
    const auto crossings = [](const char* filter) {
        const ClipPcm pcm = render(std::string(R"({"layers": [{"wave": "noise", "length": 0.5, "filter": )") + filter + "}]}");
        return zeroCrossings(pcm.samples);
    };
    const int white = crossings("{}");
    EXPECT_LT(crossings(R"({"lowpass": 500})"), white / 4);
    EXPECT_GT(crossings(R"({"highpass": 8000})"), white);
}

TEST(ClipSynth, EnvelopeShapesTheLevel) {
    const ClipPcm pcm = render(R"({"layers": [{"wave": "sine", "freq": 1000, "length": 1,
                                               "env": {"attack": 0.2, "decay": 0.2, "sustain": 0.25, "release": 0.2}}]})");
    // At 1000 Hz even the 0.04 s window spans 40 periods, so its peak follows the envelope. On a
    // straight attack the level at 0.05 s is 0.05 / 0.2 = 0.25 of the top, under the 0.3 limit.
    const double rising = levels(seconds(pcm, 0.0f, 0.05f)).peak;
    const double top = levels(seconds(pcm, 0.18f, 0.22f)).peak;
    const double held = levels(seconds(pcm, 0.5f, 0.7f)).peak;
    const double fading = levels(seconds(pcm, 0.95f, 1.0f)).peak;
    EXPECT_LT(rising, 0.3 * top);
    EXPECT_NEAR(held / top, 0.25, 0.02);
    EXPECT_LT(fading, 0.3 * held);
}

TEST(ClipSynth, LoopTailsWrapToTheStart) {
    // The voice runs from 0.9 to 1.2 s in a 1 s loop, so its last 0.2 s must land at the start,
    // leaving 0.2 to 0.9 s silent.
    const ClipPcm pcm = render(R"({"loop": 1, "layers": [{"wave": "sine", "freq": 440, "at": 0.9, "length": 0.3}]})");
    EXPECT_EQ(pcm.samples.size(), static_cast<std::size_t>(kRate));
    EXPECT_GT(levels(seconds(pcm, 0.0f, 0.15f)).peak, 0);
    EXPECT_EQ(levels(seconds(pcm, 0.25f, 0.85f)).peak, 0);
}

}  // namespace
}  // namespace sv
