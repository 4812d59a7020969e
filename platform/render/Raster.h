#pragma once
// Turns shapes into runs: horizontal pixel spans, one SDL_Rect of height 1 each, in rising
// rows, never overlapping. Coordinates are output pixels; a pixel belongs to a shape when its
// centre does, so shapes that share an edge neither overlap nor leave a gap. Filling runs is
// the software renderer's fastest path and keeps translucent shapes from blending twice.
//
// Every run lies inside `clip` (the target's pixels): the work and memory a shape costs are
// bounded by the part of it that can be seen, however large or far off it is.

#include <SDL2/SDL_rect.h>

#include <span>
#include <vector>

#include "platform/core/Geometry.h"

namespace sv {

using Runs = std::vector<SDL_Rect>;

// The pixel edge nearest to `edge`; NaN and values far outside any target come back as
// edges far outside it, never as an overflowed int.
int pixelEdge(float edge);

// Closed shapes with an outline band `outlineWidth` pixels wide just inside the edge: the
// band goes to `outline`, the rest to `fill`. With outlineWidth 0 everything is fill.
void rasteriseEllipse(const ScreenRect& box, float outlineWidth, const SDL_Rect& clip, Runs& fill, Runs& outline);
void rasteriseRoundRect(const ScreenRect& box, float radius, float outlineWidth, const SDL_Rect& clip, Runs& fill,
                        Runs& outline);

// Even-odd fill of any simple or self-crossing polygon.
void rasterisePolygon(std::span<const Vec2> points, const SDL_Rect& clip, Runs& fill);

// A polyline `width` pixels wide (at least 1), with round joins and ends; `closed` adds the
// segment from the last point back to the first.
void rasteriseStroke(std::span<const Vec2> points, float width, bool closed, const SDL_Rect& clip, Runs& out);

}  // namespace sv
