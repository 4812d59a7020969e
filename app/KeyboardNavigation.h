#pragma once
// Playing with the keyboard or a gamepad, as on a desktop or a handheld: a focus moves over
// the controls a tap can reach now, and keys or pad buttons tap them.
//
//   Tab / Shift+Tab      the next / previous control, in reading order (top to bottom, left
//                        to right), the open overlay's first: the one under the canvas
//                        centre, so a close-up's controls come before the inventory bar's
//   Enter / Space        taps the focused control; Shift+Enter taps a double-tap control
//                        twice (a second Enter within its interval does the same)
//   Left / Right         taps the topmost control with that key shortcut (a view's arrows)
//   Escape               taps the topmost "Escape" control (the close button of what is on
//                        top), else the "Menu" one (opens the settings menu)
//   Menu                 taps the "Menu" control
//
//   pad d-pad / stick    moves the focus that way (see FocusMoves.h); with nothing focused,
//                        back near where it last was
//   pad A                taps the focused control (twice quickly: a double tap); with
//                        nothing focused, brings the focus back as a d-pad press does
//   pad B                taps the topmost "Escape" control, else the "Back" one (a view's
//                        way back); never the menu
//   pad Start            taps the "Menu" control
//   pad LB / RB          taps the topmost "Left" / "Right" control (a view's arrows)
//
// Keys tap the centre of a control, so a key does exactly what a click there does. A tap
// anywhere moves the focus to the control it reaches. The focus is held weakly: a scene
// load or a control that can no longer be tapped leaves nothing focused, and Tab starts
// again from the first control.

#include <optional>
#include <string_view>
#include <vector>

#include "app/FocusMoves.h"
#include "app/PadButton.h"
#include "app/TappableControls.h"
#include "platform/core/Component.h"

namespace sv {

class Runtime;

enum class NavKey { Tab, ShiftTab, Enter, ShiftEnter, Space, Left, Right, Escape, Menu };

// "Tab", "Shift+Tab", "Enter", "Shift+Enter", "Space", "Left", "Right", "Escape", "Menu".
std::optional<NavKey> navKeyNamed(std::string_view name);
const char* navKeyName(NavKey key);

// The controls in the order Tab visits them.
std::vector<TappableControl> focusOrder(const Runtime& runtime);

class KeyboardNavigation {
public:
    enum class Outcome { Nothing, Moved, Tapped };

    // Acts on a key; taps are queued on the runtime for its next frame.
    Outcome press(NavKey key, Runtime& runtime);
    Outcome press(PadButton button, Runtime& runtime);
    // A tap at a screen point (mouse, finger, driver) focuses what it reaches and hides the
    // ring until the next Tab.
    void tappedAt(Vec2 point, const Runtime& runtime);

    // The focused control, where a tap can still reach it.
    std::optional<TappableControl> focused(const Runtime& runtime) const;
    // Whether a focus ring is to be drawn: after Tab, until a tap elsewhere.
    bool ringShown() const { return ringShown_; }

private:
    Outcome moveFocus(const Runtime& runtime, bool forward);
    Outcome moveFocus(const Runtime& runtime, Direction direction);
    void focusOn(const TappableControl& control);
    // The topmost control with the first of these shortcuts that one has.
    Outcome tapShortcut(Runtime& runtime, std::string_view key, std::string_view otherwise);
    Outcome tapFocused(Runtime& runtime, bool twice);
    Outcome tapShortcut(Runtime& runtime, std::string_view key);

    WeakRef<Component> focus_;
    std::optional<Vec2> lastFocus_;  // the centre of what was focused last
    bool ringShown_ = false;
};

}  // namespace sv
