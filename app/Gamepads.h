#pragma once
// Gamepads through SDL's game controller API, plugged in or out at any time: those already
// there when the window opens, and each one that comes later, are opened; one pulled out is
// closed. Every pad plays alike. Their buttons and left sticks become PadButtons
// (KeyboardNavigation says what each does); the others are not used.
//
// SDL sends pad events only while the window has the keyboard focus, as a game on a desktop
// should: a press meant for another program does not play.

#include <SDL2/SDL.h>

#include <bitset>
#include <map>
#include <memory>
#include <optional>

#include "app/PadButton.h"
#include "app/PadStick.h"

namespace sv {

class Log;

// What a button of SDL's standard layout means to the game, if anything.
std::optional<PadButton> padButtonOf(SDL_GameControllerButton button);

class Gamepads {
public:
    // Starts SDL's game controller subsystem, where it can, and opens the pads plugged in;
    // without it the game plays on without pads, saying so in the log.
    explicit Gamepads(Log& log);
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Plugging in and out is handled here; answers the button a pad event presses.
    std::optional<PadButton> onEvent(const SDL_Event& event);
    std::size_t connected() const { return pads_.size(); }

private:
    struct Closer {
        void operator()(SDL_GameController* c) const { SDL_GameControllerClose(c); }
    };
    struct Pad {
        std::unique_ptr<SDL_GameController, Closer> controller;
        PadStick stick;
        std::bitset<SDL_CONTROLLER_BUTTON_MAX> held;
    };
    std::optional<PadButton> onButton(const SDL_ControllerButtonEvent& event);

    void open(int deviceIndex);
    void close(SDL_JoystickID id);

    Log& log_;
    bool started_ = false;
    std::map<SDL_JoystickID, Pad> pads_;
};

}  // namespace sv
