#pragma once
// Where the reference canvas sits in a window. Three spaces meet here: window coordinates
// (what mouse events report), output pixels (what the renderer draws; more of them than
// window coordinates on a high-DPI display) and the 1080 x 1920 reference canvas.

#include <optional>

#include "platform/render/Painter.h"

namespace sv {

struct Letterbox {
    OutputTransform output;     // reference -> output pixels (the painter's transform)
    Vec2 pixelsPerPoint{1, 1};  // output pixels per window coordinate

    // The canvas fitted into an output of outputW x outputH pixels shown in a window of
    // windowW x windowH coordinates.
    static Letterbox of(int windowW, int windowH, int outputW, int outputH);

    // A window point on the canvas, or nothing when it falls on a bar.
    std::optional<Vec2> toReference(Vec2 window) const;
    Vec2 toWindow(Vec2 reference) const;
};

}  // namespace sv
