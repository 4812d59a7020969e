#pragma once
// Whether sound played here could reach anyone: a sound server (PulseAudio, PipeWire), a sound
// card, or an ALSA configuration of the machine's or user's own that may send it elsewhere.
// Where there is none, opening an audio device only fails, and on the way SDL's ALSA backend
// starts a device-watching thread that its shutdown then waits a tenth of a second for, on
// the start's path. SDL_AUDIODRIVER, when set, is the user's choice and always tried.

#include <filesystem>
#include <functional>
#include <string>

namespace sv {

struct SoundPlaces {
    std::function<const char*(const char*)> environment;  // getenv by default
    std::filesystem::path root = "/";                      // where /dev, /etc and /run are
};

// Why no sound can be heard here, or "" when some place may take it.
std::string whyNoSoundOutput(const SoundPlaces& places = {});

}  // namespace sv
