#include "app/FramePacer.h"

#include <gtest/gtest.h>

namespace sv {
namespace {

using namespace std::chrono;
using Clock = FramePacer::Clock;

// Where presenting does not wait for vsync, the pacer holds frames to its interval; a frame
// that is already late is not made later, and the count starts again from it.
TEST(FramePacer, HoldsFramesToItsIntervalButNeverDelaysALateOne) {
    struct Step {
        const char* what;
        milliseconds endsAt;  // after the start
        milliseconds waits;
    };
    const Step steps[] = {
        {"the first frame", 0ms, 0ms},
        {"a quick frame waits for its deadline", 2ms, 8ms},
        {"the next deadline follows the last, without drift", 12ms, 8ms},
        {"a frame exactly on time", 30ms, 0ms},
        {"a late frame goes at once", 55ms, 0ms},
        {"and the count starts again from it", 57ms, 8ms},
    };
    FramePacer pacer(10ms);
    const Clock::time_point start = Clock::now();
    for (const Step& step : steps) EXPECT_EQ(pacer.waitAfterFrame(start + step.endsAt), step.waits) << step.what;
}

// Only a run of frames that drew nothing lets the window rest, for as long as it goes on; a
// frame that draws ends the rest at once.
TEST(FramePacer, RestsAfterARunOfStillFramesUntilOneDraws) {
    for (int still = 0; still <= 2 * FramePacer::kStillFramesBeforeRest; ++still) {
        FramePacer pacer;
        bool rests = false;
        for (int i = 0; i < still; ++i) rests = pacer.mayRest(false);
        EXPECT_EQ(rests, still >= FramePacer::kStillFramesBeforeRest) << still << " still frames";
        EXPECT_FALSE(pacer.mayRest(true)) << "a frame that draws, after " << still;
        EXPECT_EQ(pacer.mayRest(false), FramePacer::kStillFramesBeforeRest == 1) << "the count starts again";
    }
}

}  // namespace
}  // namespace sv
