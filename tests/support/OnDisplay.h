#pragma once
// A test of a real window: skipped where no display is set (`make test` runs them under
// xvfb-run). SDL's video stays up across the sessions of a test suite: starting it again and
// again on a busy X server now and then fails to connect, which is not what these tests are
// about.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace sv::test {

class OnDisplay : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (std::getenv("DISPLAY")) SDL_InitSubSystem(SDL_INIT_VIDEO);
    }
    static void TearDownTestSuite() {
        if (std::getenv("DISPLAY")) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: the window tests run under xvfb-run (make test)";
    }
};

}  // namespace sv::test
