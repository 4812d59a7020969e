/*
 * Clamps the value and scales it to 0..1, also when minValue is above maxValue.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

namespace sv {

void Slider::setValue(float v) {
    const float lo = minValue, hi = maxValue;
    value_ = std::clamp(v, std::min(lo, hi), std::max(lo, hi));
}

float Slider::normalized() const {
    const float lo = minValue, hi = maxValue;
    // An empty range gives 0 rather than a division by zero.
    return hi == lo ? 0.0f : (static_cast<float>(value_) - lo) / (hi - lo);
}

}  // namespace sv
