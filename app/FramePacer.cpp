#include "app/FramePacer.h"

#include <algorithm>
#include <thread>

namespace sv {

void FramePacer::endFrame() {
    const Clock::duration wait = waitAfterFrame(Clock::now());
#ifndef __EMSCRIPTEN__
    if (wait > Clock::duration::zero()) std::this_thread::sleep_for(wait);
#else
    // The page's frames come when the browser draws it; sleeping there would only spin.
    static_cast<void>(wait);
#endif
}

// Deadlines follow each other, so sleeping never accumulates drift; a frame that came in
// late (a slow frame, real vsync) starts the count again from now.
FramePacer::Clock::duration FramePacer::waitAfterFrame(Clock::time_point now) {
    if (now >= next_) {
        next_ = now + interval_;
        return Clock::duration::zero();
    }
    const Clock::duration wait = next_ - now;
    next_ += interval_;
    return wait;
}

bool FramePacer::mayRest(bool drew) {
    stillFrames_ = drew ? 0 : std::min(stillFrames_ + 1, kStillFramesBeforeRest);
    return stillFrames_ == kStillFramesBeforeRest;
}

}  // namespace sv
