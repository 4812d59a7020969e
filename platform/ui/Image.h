#pragma once
// A picture from the picture library, tinted by a colour (its alpha fades the picture).
// An image takes taps over its rectangle unless raycastTarget is off, so a close-up or a
// panel with an image blocks what lies under it. An image without a sprite draws nothing
// but still takes taps (an invisible button area).

#include "platform/core/Component.h"
#include "platform/core/Field.h"

namespace sv {

class Image : public Component {
public:
    SV_FIELD(SpriteRef, sprite, false);
    SV_FIELD(ColorField, color, Color{});
    SV_FIELD(Flag, raycastTarget, true);

    bool blocksTaps() const override { return raycastTarget; }
};

}  // namespace sv
