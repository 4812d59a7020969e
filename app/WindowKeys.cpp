/*
 * Translates one SDL key press into a navigation key or a window command. It goes by the key's
 * symbol, so the letter Q is found where the keyboard layout puts it.
 */
#include "app/WindowKeys.h"

namespace sv {

std::optional<WindowKey> windowKeyOf(const SDL_KeyboardEvent& event) {
    const bool shift = (event.keysym.mod & KMOD_SHIFT) != 0;
    const bool ctrl = (event.keysym.mod & KMOD_CTRL) != 0;
    const bool repeat = event.repeat != 0;
    // Tab is looked up before repeats are dropped, which is what lets it alone repeat while held.
    switch (event.keysym.sym) {
        case SDLK_TAB: return shift ? NavKey::ShiftTab : NavKey::Tab;
        default: break;
    }
    if (repeat) return std::nullopt;
    switch (event.keysym.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return shift ? NavKey::ShiftEnter : NavKey::Enter;
        case SDLK_SPACE: return NavKey::Space;
        case SDLK_LEFT: return NavKey::Left;
        case SDLK_RIGHT: return NavKey::Right;
        case SDLK_ESCAPE: return NavKey::Escape;
        case SDLK_MENU:
        case SDLK_APPLICATION: return NavKey::Menu;
        case SDLK_F11: return WindowCommand::ToggleFullScreen;
        case SDLK_F2: return WindowCommand::ToggleSpeech;
        case SDLK_F12: return WindowCommand::Screenshot;
        case SDLK_q:
            // A plain Q means nothing, so it cannot close the game by accident.
            if (ctrl) return WindowCommand::Quit;
            return std::nullopt;
        default: return std::nullopt;
    }
}

}  // namespace sv
