#pragma once
// Moving a focus by direction (a gamepad's d-pad and stick) over controls laid out on the
// canvas. A move goes to the nearest control whose centre lies that way (within 45 degrees
// of it), a step across the way counting twice a step along it, so the ring follows a row or a column before it
// jumps aside. Where nothing lies that way, right and down go on to the next control in
// reading order and left and up to the previous one (coming round at the ends), so a press
// always moves the ring.

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/core/Geometry.h"

namespace sv {

enum class Direction { Up, Down, Left, Right };

// `order`: the controls' rectangles in reading order (as focusOrder lists them), not empty;
// `from`: the focused one's index. Answers the index the focus moves to.
std::size_t moveToward(const std::vector<ScreenRect>& order, std::size_t from, Direction direction);

// Where a move lands when nothing is focused: on the control nearest to where the focus last
// was (a view that replaced the one it was on), else on the first control.
std::size_t resumeFocus(const std::vector<ScreenRect>& order, std::optional<Vec2> lastFocus);

}  // namespace sv
