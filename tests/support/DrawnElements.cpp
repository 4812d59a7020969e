/*
 * Flattens what is drawn into one list of elements with screen boxes, so that tests can ask about
 * it by position. Objects are walked parent before child and a picture is listed before its
 * shapes, so a later element is drawn later. An element's `end` is the index just past its own
 * parts, which lets a caller skip them. readingRows and crossedOut work on indices into such a
 * list, while charactersOf stands apart and only splits text.
 */
#include "tests/support/DrawnElements.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <type_traits>

#include "platform/ui/Image.h"

namespace sv::test {

namespace {

// Channels are clamped first, so each gives exactly two digits; 0.5 becomes 127.5, rounds to 128
// and prints as 80. Alpha is left out.
std::string hex(Color c) {
    auto byte = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    char out[16];
    std::snprintf(out, sizeof out, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
    return out;
}

// A fill wins over a gradient, and a gradient is known by its top colour alone, so two that differ
// only lower down share a key.
std::string paintKey(const char* type, const Paint& paint) {
    if (paint.fill) return std::string(type) + " " + hex(*paint.fill);
    if (paint.gradient) return std::string(type) + " " + hex(paint.gradient->top);
    return std::string(type) + " outline";
}

// Takes a picture's own coordinates to the screen. With size 200 by 100 drawn into a box at (10,
// 20) of 100 by 50, the point (50, 50) lands at (35, 45). Neither side of `size` may be zero, as
// both are divided by.
struct Mapping {
    ScreenRect into;
    Vec2 size;
    Vec2 point(Vec2 p) const { return {into.x + p.x * into.w / size.x, into.y + p.y * into.h / size.y}; }
    ScreenRect rect(ScreenRect r) const {
        const Vec2 a = point({r.x, r.y});
        return {a.x, a.y, r.w * into.w / size.x, r.h * into.h / size.y};
    }
};

// Needs at least one point. A level or upright line gives a box with no height or no width.
ScreenRect boundsOf(const std::vector<Vec2>& points) {
    float x0 = points.front().x, y0 = points.front().y, x1 = x0, y1 = y0;
    for (Vec2 p : points) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Declared ahead because pictures and shapes call each other: a shape may be a use of another
// picture.
void addPicture(Drawing& out, const Picture& picture, ScreenRect box, std::string key);

void addShapes(Drawing& out, const Picture& picture, ScreenRect box) {
    const Mapping map{box, picture.size};
    for (const Shape& shape : picture.shapes) {
        std::visit(
            [&](const auto& s) {
                using S = std::decay_t<decltype(s)>;
                if constexpr (std::is_same_v<S, UseShape>) {
                    // The used picture is scaled into the mapped box by its own size, and is keyed
                    // by the name of the use, not its own. A use without a picture adds nothing.
                    if (s.picture) addPicture(out, *s.picture, map.rect(s.box), s.name);
                } else if constexpr (std::is_same_v<S, LineShape>) {
                    std::vector<Vec2> points;
                    for (Vec2 p : s.points) points.push_back(map.point(p));
                    // size() is read before the push, so size() + 1 is the index just past this
                    // element: it has no parts. Only lines keep their points, which crossedOut
                    // needs.
                    out.push_back({"line", boundsOf(points), out.size() + 1, points});
                } else if constexpr (std::is_same_v<S, PolygonShape>) {
                    std::vector<Vec2> points;
                    for (Vec2 p : s.points) points.push_back(map.point(p));
                    out.push_back({paintKey("polygon", s.paint), boundsOf(points), out.size() + 1});
                } else if constexpr (std::is_same_v<S, RectShape>) {
                    out.push_back({paintKey(s.radius > 0 ? "roundrect" : "rect", s.paint), map.rect(s.box), out.size() + 1});
                } else if constexpr (std::is_same_v<S, EllipseShape>) {
                    out.push_back({paintKey("ellipse", s.paint), map.rect(s.box), out.size() + 1});
                } else if constexpr (std::is_same_v<S, EmojiShape>) {
                    out.push_back({s.glyph, map.rect(s.box), out.size() + 1});
                } else if constexpr (std::is_same_v<S, TextShape>) {
                    out.push_back({s.text, map.rect(s.box), out.size() + 1});
                }
            },
            shape);
    }
}

// The element keeps a pointer to the picture, so the picture must outlive the drawing.
void addPicture(Drawing& out, const Picture& picture, ScreenRect box, std::string key) {
    const std::size_t at = out.size();
    out.push_back({std::move(key), box, 0, {}, &picture});
    addShapes(out, picture, box);
    // Filled in last, when the parts are known: a picture at index 4 with three plain shapes gets
    // 8. It is reached by index because the pushes in between may move the elements.
    out[at].end = out.size();
}

void addObject(Drawing& out, const SceneObject& o) {
    // An inactive object hides its whole subtree. Parents above the starting object are not asked.
    if (!o.activeSelf()) return;
    if (const Image* image = o.get<Image>(); image && image->sprite.get())
        addPicture(out, *image->sprite.get(), o.screenRect(), image->sprite.get()->name);
    for (const auto& child : o.children()) addObject(out, *child);
}

}  // namespace

Drawing drawingOf(const SceneObject& root) {
    Drawing out;
    addObject(out, root);
    return out;
}

Drawing drawingOf(const Picture& picture, ScreenRect box) {
    Drawing out;
    addPicture(out, picture, box, picture.name);
    return out;
}

// Groups elements into rows from top to bottom, each row from left to right. An element joins the
// first row whose head, its topmost element, spans the element's middle. With a head from 0 to 20,
// one at 12 of height 10 has its middle at 17 and joins, while one at 15 of height 12 has it at 21
// and starts a new row.
std::vector<std::vector<std::size_t>> readingRows(const Drawing& drawing, const std::vector<std::size_t>& elements) {
    std::vector<std::size_t> byTop = elements;
    std::ranges::stable_sort(byTop, [&](std::size_t a, std::size_t b) { return drawing[a].box.y < drawing[b].box.y; });
    std::vector<std::vector<std::size_t>> rows;
    std::vector<ScreenRect> heads;
    for (std::size_t i : byTop) {
        const float middle = drawing[i].box.centre().y;
        auto row = std::ranges::find_if(heads, [&](const ScreenRect& h) { return middle >= h.y && middle <= h.y + h.h; });
        if (row == heads.end()) {
            heads.push_back(drawing[i].box);
            rows.push_back({i});
        } else {
            // Heads and rows grow together, so a head's position is also its row's index.
            rows[static_cast<std::size_t>(row - heads.begin())].push_back(i);
        }
    }
    for (auto& row : rows)
        std::ranges::stable_sort(row, [&](std::size_t a, std::size_t b) { return drawing[a].box.x < drawing[b].box.x; });
    return rows;
}

// True when a two-point line drawn after the element and its parts passes within a quarter of the
// box's shorter side from its middle: 5 for a box of 40 by 20.
bool crossedOut(const Drawing& drawing, std::size_t i) {
    const ScreenRect box = drawing[i].box;
    const Vec2 middle = box.centre();
    const float reach = std::min(box.w, box.h) / 4;
    for (std::size_t j = drawing[i].end; j < drawing.size(); ++j) {  // its own lines cross nothing
        const auto& points = drawing[j].points;
        if (drawing[j].key != "line" || points.size() != 2) continue;
        const Vec2 a = points[0], b = points[1];
        const float dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
        // A line with both ends at one point has no direction, and its length is divided by next.
        if (length2 <= 0) continue;
        // The place on the line nearest the middle, held between its ends so that a line merely
        // pointing at the element does not count. From (0, 0) to (40, 20) with the middle at (20,
        // 10), t is 1000 / 2000 = 0.5 and the distance is 0.
        const float t = std::clamp(((middle.x - a.x) * dx + (middle.y - a.y) * dy) / length2, 0.0f, 1.0f);
        const float ex = a.x + t * dx - middle.x, ey = a.y + t * dy - middle.y;
        if (std::sqrt(ex * ex + ey * ey) <= reach) return true;
    }
    return false;
}

// Splits UTF-8 into code points by the length each lead byte announces. A stray continuation byte
// stands alone, and a sequence cut off at the end gives what is left of it.
std::vector<std::string> charactersOf(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = 1;
        // Without the cast, bytes above 0x7F would be negative where char is signed, and no
        // comparison below would match.
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xF0) n = 4;
        else if (lead >= 0xE0) n = 3;
        else if (lead >= 0xC0) n = 2;
        out.emplace_back(text.substr(i, n));
        i += n;
    }
    return out;
}

}  // namespace sv::test
