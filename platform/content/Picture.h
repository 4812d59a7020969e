#pragma once
// The picture model: a picture is a nominal size and an ordered list of shapes in its own box
// (origin top-left, y down, in the picture's own units). It is drawn scaled to whatever box
// an object gives it; later shapes draw on top. Pictures are plain data; the painter in
// platform/render draws them. Nothing here knows SDL.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/TextAlign.h"

namespace sv {

struct Picture;

// Text in a box. Wrapping breaks at spaces and between Japanese characters.
struct TextStyle {
    float size = 40;  // em size in reference pixels
    Color color{0, 0, 0, 1};
    HAlign align = HAlign::Center;
    VAlign valign = VAlign::Middle;
    bool bold = false;
    bool wrap = true;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// A vertical linear gradient: `top` at the shape's top edge, `bottom` at its bottom edge.
struct Gradient {
    Color top;
    Color bottom;
};

// How a closed shape is painted: a fill (flat or gradient, or none) and an outline of
// `outlineWidth` drawn inside the shape's edge (centred on the edges for polygons).
struct Paint {
    std::optional<Color> fill;
    std::optional<Gradient> gradient;
    std::optional<Color> outline;
    float outlineWidth = 0;
};

// The shapes. `box` is x, y, w, h in picture units.
struct RectShape {  // a rounded rectangle when radius > 0
    ScreenRect box;
    float radius = 0;
    Paint paint;
};

struct EllipseShape {
    ScreenRect box;
    Paint paint;
};

struct PolygonShape {
    std::vector<Vec2> points;
    Paint paint;
};

struct LineShape {  // a polyline of constant width with round joins and ends
    std::vector<Vec2> points;
    Color color{0, 0, 0, 1};
    float width = 1;
};

struct EmojiShape {  // one emoji, as large as fits in the box, centred
    ScreenRect box;
    std::string glyph;
};

struct TextShape {
    ScreenRect box;
    std::string text;
    TextStyle style;
};

// Another picture drawn into `box`, multiplied by `tint`. `picture` is set by
// PictureLibrary::validate(); until then it is null and the shape draws nothing.
struct UseShape {
    ScreenRect box;
    std::string name;
    Color tint;
    const Picture* picture = nullptr;
};

using Shape = std::variant<RectShape, EllipseShape, PolygonShape, LineShape, EmojiShape, TextShape, UseShape>;

struct Picture {
    std::string name;
    Vec2 size;
    std::vector<Shape> shapes;
};

}  // namespace sv
