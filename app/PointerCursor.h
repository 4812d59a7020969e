#pragma once
// The desktop's mouse pointer: a pointing hand over what a tap would reach now (the same
// hit test a tap takes, an interactable control at the top), the arrow elsewhere and off
// the canvas. SDL's system cursors, made once per window.

#include <SDL2/SDL.h>

#include <optional>

#include "platform/core/Geometry.h"

namespace sv {

class Runtime;

class PointerCursor {
public:
    PointerCursor();
    ~PointerCursor();
    PointerCursor(const PointerCursor&) = delete;
    PointerCursor& operator=(const PointerCursor&) = delete;

    // The pointer is over `reference` on the canvas (none: off it, or outside the window).
    // Called as it moves, and after each frame, since what lies under it may change.
    void pointAt(const Runtime& runtime, std::optional<Vec2> reference);
    bool overControl() const { return overControl_; }

private:
    SDL_Cursor* arrow_;
    SDL_Cursor* hand_;
    bool overControl_ = false;
};

}  // namespace sv
