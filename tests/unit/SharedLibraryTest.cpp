// Libraries loaded while the game runs: a call through one reaches the library's own code,
// and a library or function that is not there is an error naming it, never a crash.

#include "platform/core/SharedLibrary.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace sv {
namespace {

struct SdlLibrary {
    SharedLibrary library{"libSDL2-2.0.so.0"};
    SV_LIBRARY_FUNCTION(library, SDL_GetPlatform);
    SV_LIBRARY_FUNCTION(library, SDL_GetVersion);
};

TEST(SharedLibrary, CallsReachTheLoadedLibrary) {
    const SdlLibrary sdl;
    EXPECT_STREQ(sdl.SDL_GetPlatform(), SDL_GetPlatform());
    SDL_version loaded{}, linked{};
    sdl.SDL_GetVersion(&loaded);
    SDL_GetVersion(&linked);
    EXPECT_EQ(std::tie(loaded.major, loaded.minor, loaded.patch), std::tie(linked.major, linked.minor, linked.patch));
}

// The same library loaded twice, and one of them let go: the other still works.
TEST(SharedLibrary, ClosingOneHandleLeavesTheOthersWorking) {
    const SdlLibrary kept;
    { const SdlLibrary released; }
    EXPECT_STREQ(kept.SDL_GetPlatform(), SDL_GetPlatform());
}

std::string failureOf(const auto& load) {
    try {
        load();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

TEST(SharedLibrary, WhatIsMissingIsAnErrorNamingIt) {
    const std::string noLibrary = failureOf([] { SharedLibrary("libsv-not-installed.so.7"); });
    EXPECT_EQ(noLibrary.rfind("cannot load libsv-not-installed.so.7 (", 0), 0u) << noLibrary;

    const SharedLibrary sdl("libSDL2-2.0.so.0");
    const std::string noFunction = failureOf([&] { sdl.function<void()>("SDL_NoSuchFunction"); });
    EXPECT_EQ(noFunction.rfind("libSDL2-2.0.so.0 has no SDL_NoSuchFunction (", 0), 0u) << noFunction;
}

}  // namespace
}  // namespace sv
