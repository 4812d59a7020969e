#pragma once
// Plain geometry and colour of the reference canvas (1080 x 1920, portrait).
//
// Two coordinate systems meet here:
// - scene space: an object's position is the offset of its centre from its parent's centre,
//   in reference pixels, y up; the canvas centre is the origin;
// - screen space: pixels of the reference canvas from its top-left corner, y down. Taps,
//   screenshots and the driver's `click X Y` and `tappable` rectangles use screen space.

#include <cmath>

namespace sv {

inline constexpr float kCanvasWidth = 1080.0f;
inline constexpr float kCanvasHeight = 1920.0f;

struct Vec2 {
    float x = 0;
    float y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
};

// Straight (not premultiplied) RGBA, each component 0..1. A tint multiplies channel by
// channel, so white leaves a colour as it is.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
    friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
};

// The way from `from` to `to` at t (0..1), component by component: what animations and
// gradients use between two keys.
inline Vec2 mix(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
inline Color mix(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

// An axis-aligned rectangle in screen space: top-left corner and size.
struct ScreenRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    Vec2 centre() const { return {x + w / 2, y + h / 2}; }
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

inline Vec2 sceneToScreen(Vec2 scene) { return {scene.x + kCanvasWidth / 2, kCanvasHeight / 2 - scene.y}; }

// The screen rectangle of a box given by its centre in scene space and its size.
inline ScreenRect screenRectOf(Vec2 sceneCentre, Vec2 size) {
    const Vec2 c = sceneToScreen(sceneCentre);
    return {c.x - size.x / 2, c.y - size.y / 2, size.x, size.y};
}

}  // namespace sv
