#pragma once
// A text drawn in the object's rectangle: size in reference pixels, colour, alignment,
// word wrap. Texts do not take taps unless raycastTarget is set, so a label on a button
// leaves the tap to the button.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Field.h"
#include "platform/core/TextAlign.h"

namespace sv {

class Text : public Component {
public:
    SV_FIELD(TextField, text);
    SV_FIELD(Number, fontSize, 48.0f);
    SV_FIELD(ColorField, color, Color{0.12f, 0.1f, 0.1f, 1});
    SV_FIELD(TextField, align, "center");    // left, center, right
    SV_FIELD(TextField, valign, "middle");   // top, middle, bottom
    SV_FIELD(Flag, bold, false);
    SV_FIELD(Flag, raycastTarget, false);

    HAlign horizontal() const;
    VAlign vertical() const;

    bool blocksTaps() const override { return raycastTarget; }
    void onBound() override;  // rejects unknown alignments and font sizes the canvas cannot show
};

}  // namespace sv
