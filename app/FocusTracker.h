#pragma once
// Whether the app is in the foreground, as window events tell it: it goes to the background
// when the window loses focus or is minimised (or hidden), and comes back once it is focused
// and shown again. A window starts in the foreground.

#include <cstdint>
#include <optional>

#include "platform/device/Device.h"

namespace sv {

class FocusTracker {
public:
    // An SDL_WINDOWEVENT_* code; answers the new state when this event changes it.
    std::optional<AppState> onWindowEvent(std::uint8_t event);

private:
    bool focused_ = true;
    bool shown_ = true;
    AppState state_ = AppState::Foreground;
};

}  // namespace sv
