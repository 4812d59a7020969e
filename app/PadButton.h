#pragma once
// The gamepad buttons the game uses, by the names the driver's `pad BUTTON` takes. What each
// does is KeyboardNavigation's; which SDL button or stick push is which is Gamepads'.

#include <optional>
#include <string_view>

namespace sv {

enum class PadButton { A, B, Start, Up, Down, Left, Right, LeftShoulder, RightShoulder };

// "a", "b", "start", "up", "down", "left", "right", "lb", "rb".
std::optional<PadButton> padButtonNamed(std::string_view name);
const char* padButtonName(PadButton button);

}  // namespace sv
