/*
 * Feeds rows of SDL window events to a FocusTracker and compares the app states it reports with
 * the expected ones. onWindowEvent returns a state only when that state changes, so a row may
 * report fewer states than it has events.
 */
#include "app/FocusTracker.h"

#include <SDL2/SDL_video.h>
#include <gtest/gtest.h>

#include <vector>

namespace sv {
namespace {

struct Case {
    const char* name;
    std::vector<SDL_WindowEventID> events;
    std::vector<AppState> reported;
};

constexpr AppState kBack = AppState::Background, kFront = AppState::Foreground;

// In the third row losing focus reports Background, minimising and restoring add nothing while
// focus is still away, and regaining it reports Foreground.
const Case kCases[] = {
    {"focus lost and regained", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, {kBack, kFront}},
    {"minimised and restored", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, {kBack, kFront}},
    {"minimising an unfocused window says nothing new",
     {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED}, {kBack, kFront}},
    {"restored but not yet focused stays behind", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED}, {kBack}},
    {"hidden and shown", {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}, {kBack, kFront}},
    {"repeats say nothing", {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_LOST}, {kBack}},
    {"other events say nothing", {SDL_WINDOWEVENT_MOVED, SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_EXPOSED}, {}},
};

TEST(FocusTracker, ReportsEachChangeOnce) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // A new tracker for each row starts in the foreground, which is why a first focus gain
        // reports nothing.
        FocusTracker tracker;
        std::vector<AppState> reported;
        for (const SDL_WindowEventID e : c.events)
            if (const auto state = tracker.onWindowEvent(static_cast<std::uint8_t>(e))) reported.push_back(*state);
        EXPECT_EQ(reported, c.reported);
    }
}

}  // namespace
}  // namespace sv
