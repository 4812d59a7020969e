/*
 * Draws two nested frames around the focused control, each built from four filled strips, and
 * nothing when the ring is hidden or no control has the focus. The control itself is never painted
 * over.
 */
#include "app/FocusRing.h"

#include "app/KeyboardNavigation.h"
#include "platform/render/Painter.h"

namespace sv {
namespace {

constexpr float kRing = 10;  // reference pixels
constexpr float kEdge = 4;
constexpr Color kRingColor{0.05f, 0.27f, 0.75f, 1};
constexpr Color kEdgeColor{1, 1, 1, 1};

// A frame of width `w` just outside `r`.
void frame(Painter& painter, const ScreenRect& r, float w, Color color) {
    painter.fillRect({r.x - w, r.y - w, r.w + 2 * w, w}, color);
    painter.fillRect({r.x - w, r.y + r.h, r.w + 2 * w, w}, color);
    painter.fillRect({r.x - w, r.y, w, r.h}, color);
    painter.fillRect({r.x + r.w, r.y, w, r.h}, color);
}

}  // namespace

void drawFocusRing(Painter& painter, const KeyboardNavigation& keys, const Runtime& runtime) {
    if (!keys.ringShown()) return;
    const auto focused = keys.focused(runtime);
    if (!focused) return;
    const ScreenRect r = focused->rect;
    frame(painter, r, kEdge, kEdgeColor);
    // The ring starts where the edge ends: for a control whose left side is at x = 100, the edge
    // covers 96 to 100 and the ring 86 to 96.
    frame(painter, {r.x - kEdge, r.y - kEdge, r.w + 2 * kEdge, r.h + 2 * kEdge}, kRing, kRingColor);
}

}  // namespace sv
