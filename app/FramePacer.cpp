#include "app/FramePacer.h"

#include <thread>

namespace sv {

// Deadlines follow each other, so sleeping never accumulates drift; a frame that came in
// late (a slow frame, real vsync) starts the count again from now.
void FramePacer::endFrame() {
    const Clock::time_point now = Clock::now();
    if (now >= next_) {
        next_ = now + interval_;
        return;
    }
    std::this_thread::sleep_until(next_);
    next_ += interval_;
}

}  // namespace sv
