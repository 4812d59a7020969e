#pragma once
// A horizontal bar showing a value between minValue and maxValue (the loading bar). It is
// drawn, not dragged: it takes no taps.

#include "platform/core/Component.h"
#include "platform/core/Field.h"

namespace sv {

class Slider : public Component {
public:
    SV_FIELD(Number, minValue, 0.0f);
    SV_FIELD(Number, maxValue, 1.0f);
    SV_FIELD(ColorField, backColor, Color{0.2f, 0.2f, 0.2f, 0.6f});
    SV_FIELD(ColorField, fillColor, Color{1.0f, 0.8f, 0.2f, 1.0f});

    float value() const { return value_; }
    // Clamped into the range.
    void setValue(float v);
    // 0..1 along the bar.
    float normalized() const;

    void onBound() override { setValue(value_); }

private:
    SV_FIELD_AS(Number, value_, "value", 0.0f);
};

}  // namespace sv
