/*
 * Turns a stream of axis values into single presses by remembering, for each axis, the way it last
 * pressed.
 */
#include "app/PadStick.h"

namespace sv {

std::optional<PadButton> PadStick::onAxis(Axis axis, int value) {
    int& lean = axis == Axis::X ? leanX_ : leanY_;
    const int way = value >= kPress ? 1 : value <= -kPress ? -1 : 0;
    if (way == 0) {
        // Between the two thresholds the lean is kept: 20000, 10000, 20000 presses once.
        if (value > -kRelease && value < kRelease) lean = 0;
        return std::nullopt;
    }
    if (way == lean) return std::nullopt;
    lean = way;
    if (axis == Axis::X) return way > 0 ? PadButton::Right : PadButton::Left;
    return way > 0 ? PadButton::Down : PadButton::Up;
}

}  // namespace sv
