#pragma once
// A stick as four more d-pad buttons: leaning past half way presses the way it leans, once;
// it presses again only after coming back near the middle, so a stick resting a little off
// centre, or held over, does not run the focus away.

#include <optional>

#include "app/PadButton.h"

namespace sv {

class PadStick {
public:
    enum class Axis { X, Y };
    static constexpr int kPress = 16384;   // of SDL's 32767
    static constexpr int kRelease = 8192;

    // A new value of one axis (-32768 to 32767, y down); the button it presses, if any.
    std::optional<PadButton> onAxis(Axis axis, int value);

private:
    int leanX_ = 0;  // -1, 0 or 1: the way it leans now, once it pressed
    int leanY_ = 0;
};

}  // namespace sv
