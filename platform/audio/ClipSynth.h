#pragma once
// Turns a described clip into sound once, at load: 16-bit signed mono PCM at 44100 Hz.
// The result is the same on every run and machine for the same description (noise is
// seeded from the clip's name and the voice's place in it), and its loudest sample is
// exactly the clip's volume of full scale, so no clip ever clips.

#include <cstdint>
#include <stop_token>
#include <vector>

#include "platform/audio/SoundLibrary.h"

namespace sv {

struct ClipPcm {
    static constexpr int kSampleRate = 44100;
    std::vector<std::int16_t> samples;  // mono
    float seconds() const { return static_cast<float>(samples.size()) / kSampleRate; }
};

// A stop request (a backend closing while it still prepares clips) ends the work between
// two voices and answers an empty clip.
ClipPcm synthesise(const SoundClip& clip, std::stop_token stop = {});

}  // namespace sv
