#pragma once
// Sound output through SDL_mixer, for the window front end.
// prepare() synthesises every clip of the library once, on a thread of its own, so that start
// does not wait for the music: effects are ready first (a one-shot asked for early waits for
// its clip, a few milliseconds at most), and a loop asked for early starts when its clip is.
// Loops play on the first kLoopChannels mixer channels, which are kept for them; one-shots
// share the other channels, and a one-shot that finds none free is dropped, so a burst of
// taps never cuts the music. Stopping a loop fades it briefly.
// Only one backend may be open at a time; it closes SDL audio when destroyed.

#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Log.h"

namespace sv {

inline constexpr int kLoopChannels = 4;
inline constexpr int kMixerChannels = 32;

// nullptr, after one info line in the log, when there is no usable audio device: the game
// then runs silently. The backend writes unknown clip names to `log`, which must outlive it.
std::unique_ptr<AudioBackend> openSdlMixerBackend(Log& log);

}  // namespace sv
