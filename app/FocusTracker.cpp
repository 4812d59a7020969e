/*
 * Folds window events into two flags, focused and shown, and reports a state only when their
 * combination changes.
 */
#include "app/FocusTracker.h"

#include <SDL2/SDL_video.h>

namespace sv {

std::optional<AppState> FocusTracker::onWindowEvent(std::uint8_t event) {
    switch (event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: shown_ = false; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN: shown_ = true; break;
        default: return std::nullopt;
    }
    const AppState now = focused_ && shown_ ? AppState::Foreground : AppState::Background;
    // A window that loses focus and is then minimised answers Background once; regaining focus
    // while still hidden answers nothing.
    if (now == state_) return std::nullopt;
    state_ = now;
    return now;
}

}  // namespace sv
