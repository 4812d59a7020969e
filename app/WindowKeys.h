#pragma once
// The keys of the window: the keyboard's play (KeyboardNavigation) and the window's own.
//
//   F11      full screen on and off        Ctrl+Q   quit, as closing the window does
//   F2       reading aloud on and off      F12      a screenshot into the pictures folder
//
// A held key repeats only where repeating makes sense: Tab keeps moving the focus, but a
// held Enter taps once.

#include <SDL2/SDL.h>

#include <optional>
#include <variant>

#include "app/KeyboardNavigation.h"

namespace sv {

enum class WindowCommand { ToggleFullScreen, Quit, ToggleSpeech, Screenshot };

using WindowKey = std::variant<NavKey, WindowCommand>;

// What a key press means, or nothing for keys the game does not use.
std::optional<WindowKey> windowKeyOf(const SDL_KeyboardEvent& event);

}  // namespace sv
