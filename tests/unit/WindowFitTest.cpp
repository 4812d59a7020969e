// The size a window opens at on screens of every shape.

#include <gtest/gtest.h>

#include <ostream>

#include "app/WindowPlacement.h"

namespace sv {

// gtest finds this through the namespace of WindowSize, so it stays outside the unnamed one.
// Without it a failure would print raw bytes.
void PrintTo(const WindowSize& size, std::ostream* out) { *out << size.width << " x " << size.height; }

namespace {

struct FitCase {
    const char* what;
    WindowSize wanted, room, expected;
};

TEST(WindowFit, AWindowFitsItsScreenKeepingItsShape) {
    // The shrunk sizes keep the wanted ratio to the nearest pixel: for the laptop, 683 x 540 / 960
    // = 384.2, so 384. An empty room leaves the wanted size as it is.
    const FitCase cases[] = {
        {"fits as it is", {540, 960}, {1920, 1040}, {540, 960}},
        {"a laptop's short screen, a title bar's room kept", {540, 960}, {1366, 728}, {384, 683}},
        {"a narrow screen", {1280, 720}, {800, 1000}, {800, 450}},
        {"a screen too small for both sides", {1000, 2000}, {400, 480}, {225, 450}},
        {"no screen to measure", {540, 960}, {0, 0}, {540, 960}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fitOnScreen(c.wanted, c.room), c.expected);
    }
}

}  // namespace
}  // namespace sv
