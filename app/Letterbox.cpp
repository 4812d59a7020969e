/*
 * Maps points between window coordinates and the canvas by way of output pixels, each direction
 * undoing the other's steps in reverse order.
 */
#include "app/Letterbox.h"

namespace sv {

Letterbox Letterbox::of(int windowW, int windowH, int outputW, int outputH) {
    // 2000 pixels across 1000 points give 2; a side of zero points gives 1 instead of a division
    // by zero.
    const auto ratio = [](int pixels, int points) { return points > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1.0f; };
    return {OutputTransform::fit(outputW, outputH), {ratio(outputW, windowW), ratio(outputH, windowH)}};
}

std::optional<Vec2> Letterbox::toReference(Vec2 window) const {
    const Vec2 r = output.toReference({window.x * pixelsPerPoint.x, window.y * pixelsPerPoint.y});
    if (r.x < 0 || r.y < 0 || r.x >= kCanvasWidth || r.y >= kCanvasHeight) return std::nullopt;
    return r;
}

Vec2 Letterbox::toWindow(Vec2 reference) const {
    const Vec2 o = output.toOutput(reference);
    return {o.x / pixelsPerPoint.x, o.y / pixelsPerPoint.y};
}

}  // namespace sv
