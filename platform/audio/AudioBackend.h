#pragma once
// Where sound goes. The game always talks to an Audio (Audio.h), which records every play
// and hands audible ones to a backend: SDL_mixer in the window, nothing in headless runs.

#include <string>

namespace sv {

class SoundLibrary;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Called once, before any play, with every clip the content describes. A backend may do
    // the work on a thread; finishPreparing() waits for it (tests, measurements).
    virtual void prepare(const SoundLibrary& library) = 0;
    virtual void finishPreparing() {}
    // Plays a clip once, mixed over whatever is playing.
    virtual void playOnce(const std::string& clip) = 0;
    // Starts a clip that repeats until stopped; returns a handle for stopLoop.
    virtual int startLoop(const std::string& clip) = 0;
    virtual void stopLoop(int handle) = 0;
};

}  // namespace sv
