#pragma once
// A left click where a point of the reference canvas shows in a window session, as SDL
// reports a real one; the session then steps once, so the tap is delivered.

#include <SDL2/SDL.h>

#include <cmath>

#include "app/WindowSession.h"

namespace sv::test {

inline void clickAt(WindowSession& session, Vec2 reference) {
    const Vec2 at = session.letterbox().toWindow(reference);
    SDL_Event e{};
    e.button.windowID = SDL_GetWindowID(session.window());
    e.button.button = SDL_BUTTON_LEFT;
    e.button.clicks = 1;
    e.button.x = static_cast<Sint32>(std::lround(at.x));
    e.button.y = static_cast<Sint32>(std::lround(at.y));
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.state = SDL_PRESSED;
    SDL_PushEvent(&e);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    SDL_PushEvent(&e);
    session.step();
}

}  // namespace sv::test
