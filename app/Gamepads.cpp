/*
 * Turns SDL's controller events into single button presses. Pads are opened at the start or when
 * their connection is announced, and are kept by instance id with their own held buttons and stick
 * state. Button and stick events are looked up by that id, so those from a pad that isn't open are
 * ignored.
 */
#include "app/Gamepads.h"

#include <string>

#include "platform/core/Log.h"

namespace sv {
namespace {

// SDL may answer null for the name, which a std::string must not be built from.
std::string nameOf(SDL_GameController* controller) {
    const char* name = SDL_GameControllerName(controller);
    return name ? name : "a gamepad";
}

}  // namespace

std::optional<PadButton> padButtonOf(SDL_GameControllerButton button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
        case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::Right;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
        default: return std::nullopt;
    }
}

// A failed start is logged and leaves started_ false: the game runs on without gamepads, onEvent
// ignores everything, and the destructor does not quit a subsystem that never started.
Gamepads::Gamepads(Log& log) : log_(log) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        log_.info(std::string("No gamepads: ") + SDL_GetError());
        return;
    }
    started_ = true;
    // Pads already plugged in may have announced themselves before this subsystem was
    // asked for, or not at all where another part of the program started it first.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) open(i);
}

Gamepads::~Gamepads() {
    // The controllers are released here because the map's own destruction would come only after
    // the subsystem had been quit.
    pads_.clear();
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    // The device index is only a position in the current list and shifts as pads come and go; the
    // instance id stays with a pad while it is connected, so it is the key. A negative id means
    // the index is no longer valid.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A pad found by the constructor's scan can also be announced by an event, so the second
    // opening stops here.
    if (id < 0 || pads_.contains(id)) return;
    std::unique_ptr<SDL_GameController, Closer> controller(SDL_GameControllerOpen(deviceIndex));
    if (!controller) {
        log_.error(std::string("Gamepad not opened: ") + SDL_GetError());
        return;
    }
    log_.info("Gamepad connected: " + nameOf(controller.get()));
    pads_.emplace(id, Pad{std::move(controller), {}, {}});
}

void Gamepads::close(SDL_JoystickID id) {
    const auto it = pads_.find(id);
    if (it == pads_.end()) return;
    // The name is read before the erase, which destroys the controller.
    log_.info("Gamepad disconnected: " + nameOf(it->second.controller.get()));
    pads_.erase(it);
}

// A button counts as pressed once until it is let go: SDL sends each press twice where its
// game controller subsystem was started again while another part of the program kept the
// joysticks up.
std::optional<PadButton> Gamepads::onButton(const SDL_ControllerButtonEvent& event) {
    const auto it = pads_.find(event.which);
    // The range check comes before the button number is used as an index into held.
    if (it == pads_.end() || event.button >= SDL_CONTROLLER_BUTTON_MAX) return std::nullopt;
    const bool down = event.state == SDL_PRESSED;
    const bool wasDown = it->second.held[event.button];
    it->second.held[event.button] = down;
    // Down, down, up, down answers a press for the first and the last event only. The release
    // answers nothing but has already cleared held, which lets the next press count.
    if (!down || wasDown) return std::nullopt;
    return padButtonOf(static_cast<SDL_GameControllerButton>(event.button));
}

std::optional<PadButton> Gamepads::onEvent(const SDL_Event& event) {
    if (!started_) return std::nullopt;
    switch (event.type) {
        // For an added device SDL puts a device index in which; for a removed one it is the
        // instance id, as open and close expect.
        case SDL_CONTROLLERDEVICEADDED: open(event.cdevice.which); return std::nullopt;
        case SDL_CONTROLLERDEVICEREMOVED: close(event.cdevice.which); return std::nullopt;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return onButton(event.cbutton);
        case SDL_CONTROLLERAXISMOTION: {
            const auto it = pads_.find(event.caxis.which);
            if (it == pads_.end()) return std::nullopt;
            // Both axes feed the same pad's stick, so two pads moved at once do not mix their
            // positions. Other axes, such as the right stick and the triggers, answer nothing.
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) return it->second.stick.onAxis(PadStick::Axis::X, event.caxis.value);
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) return it->second.stick.onAxis(PadStick::Axis::Y, event.caxis.value);
            return std::nullopt;
        }
        default: return std::nullopt;
    }
}

}  // namespace sv
