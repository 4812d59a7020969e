#include "app/FramePacer.h"

#include <gtest/gtest.h>

#include <thread>

namespace sv {
namespace {

// Where presenting does not wait for vsync, the pacer holds frames to its interval; a frame
// that is already late is not made later.
TEST(FramePacer, HoldsFramesToItsIntervalButNeverDelaysALateOne) {
    using namespace std::chrono;
    FramePacer pacer(milliseconds(10));
    const auto start = FramePacer::Clock::now();
    for (int i = 0; i < 11; ++i) pacer.endFrame();
    EXPECT_GE(FramePacer::Clock::now() - start, milliseconds(100));

    std::this_thread::sleep_for(milliseconds(30));
    const auto late = FramePacer::Clock::now();
    pacer.endFrame();
    EXPECT_LT(FramePacer::Clock::now() - late, milliseconds(5));
}

}  // namespace
}  // namespace sv
