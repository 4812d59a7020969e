#pragma once
// The sound clips the content describes (content/sounds.json), read once at start. A clip is
// a mix of layers; a layer is a tone or noise shaped by an envelope, optionally filtered,
// repeated, or played as a row of notes. docs/content-sounds.md describes the file.
// Loading expands every layer into plain voices, so the synthesiser only ever sees voices.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/JsonFile.h"

namespace sv {

// What one voice sounds like. Noise is white noise; filter it to colour it.
enum class Wave { Sine, Square, Triangle, Saw, Noise };

// A value that glides from `start` to `end` over a voice's length, evenly in pitch
// (exponentially in Hz). Equal ends hold still.
struct Sweep {
    float start = 0;
    float end = 0;
    float at(float fraction) const;
};

// Attack and decay in seconds, sustain as a level of 0..1, and a release that takes the last
// `release` seconds of the voice down to silence. Decay is exponential: after `decay`
// seconds the level has all but reached the sustain.
struct Envelope {
    float attack = 0.005f;
    float decay = 0;
    float sustain = 1;
    float release = 0.01f;
};

// Fourth-order low-pass and high-pass filters (both together make a band), cutoffs in Hz.
struct Filter {
    std::optional<Sweep> lowpass;
    std::optional<Sweep> highpass;
};

// A tone is the sum of its partials: the wave at `ratio` × the pitch, at `gain`, fading
// away with time constant `decay` seconds (0: no fade). A plain tone has one partial {1, 1, 0}.
struct Partial {
    float ratio = 1;
    float gain = 1;
    float decay = 0;
};

// One sounding event: a layer, a note of a layer, or one of its repeats.
struct Voice {
    Wave wave = Wave::Sine;
    Sweep freq;  // Hz; unused for noise
    float at = 0;      // seconds from the start of the clip
    float length = 0;  // seconds, release included
    float gain = 1;
    Envelope envelope;
    Filter filter;
    std::vector<Partial> partials;
};

// A clip is normalised so that its loudest sample reaches `volume` of full scale. A clip with
// a `loop` length is that long exactly, and what sounds past its end wraps round to its
// start, so it repeats without a seam; whether it is played looped is up to the player.
struct SoundClip {
    std::string name;
    std::vector<Voice> voices;
    float volume = 0.8f;
    float loop = 0;  // 0: a one-shot as long as its last voice
    float length() const;
};

// Limits that keep a typo from asking for minutes of sound.
inline constexpr float kMaxClipSeconds = 60;
inline constexpr float kMinFrequency = 20;
inline constexpr float kMaxFrequency = 20000;

// Clips by name. Loading adds the clips of one file (or one parsed document) and throws
// ContentError on an unknown key, a value of the wrong shape or range, or a clip already
// loaded; a load that throws adds nothing. `file` names the file in messages (default: `path`).
class SoundLibrary {
public:
    void loadFile(const std::filesystem::path& path, const std::string& file = {});
    void load(const Json& root, const std::string& file);

    const SoundClip* find(std::string_view name) const;  // nullptr when unknown
    bool contains(std::string_view name) const { return find(name) != nullptr; }
    std::vector<std::string> names() const;  // sorted
    std::size_t size() const { return clips_.size(); }

private:
    std::map<std::string, SoundClip, std::less<>> clips_;
};

}  // namespace sv
