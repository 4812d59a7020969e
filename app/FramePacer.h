#pragma once
// Keeps the window at about 60 frames per second at most. Where vsync works, presenting
// waits for the display's refresh and the pacer finds the frame already late enough; where
// it does not (software rendering, Xvfb, a minimised window) the pacer sleeps the rest of
// the frame. The interval is a little under 1/60 s: with a 60 Hz vsync every frame comes in
// just after its deadline, so the pacer never sleeps and never drifts into a missed refresh.
//
// A window whose frames have drawn nothing new for half a second rests: instead of pacing
// the next frame it waits for the player (an event) for up to kRest. Idle, it wakes ten times a
// second rather than sixty; what time alone brings after such a stillness (a timed step's end,
// an ad) shows up to kRest late, a tap or a key at once.

#include <chrono>

namespace sv {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kInterval = std::chrono::microseconds(1'000'000 / 62);
    static constexpr int kStillFramesBeforeRest = 30;
    static constexpr std::chrono::milliseconds kRest{100};

    explicit FramePacer(Clock::duration interval = kInterval) : interval_(interval) {}

    // Call once per frame, after presenting it: sleeps until the frame's deadline.
    void endFrame();

    // The pacing decision alone: how long a frame that ends at `now` waits, with the deadline
    // of the next frame moved on accordingly.
    Clock::duration waitAfterFrame(Clock::time_point now);

    // Call once per frame, with whether it drew: whether the window may rest after it.
    bool mayRest(bool drew);

private:
    Clock::duration interval_;
    Clock::time_point next_{};
    int stillFrames_ = 0;
};

}  // namespace sv
