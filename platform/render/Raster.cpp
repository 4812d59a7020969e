/*
 * Each shape is sampled at the centre line of the pixel rows it covers and appended as runs to the
 * caller's lists, which are not emptied here. Ellipses and rounded rectangles share one row walk
 * that compares an outer with an inset extent and splits the row into outline, fill and outline.
 * Polygons pair up their sorted edge crossings. Strokes are put together from quads and discs in a
 * RowUnion, which merges overlapping pieces before any run is written.
 */
#include "platform/render/Raster.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace sv {
namespace {

struct Extent {
    float left;
    float right;
};

int pixel(float edge) { return pixelEdge(edge); }

// The rows [first, end) of `clip` that `top` to `bottom` covers.
struct Rows {
    int first;
    int end;
};
// The end is never below the first row, so a shape outside the clip gives an empty range and
// RowUnion cannot get a negative size.
Rows clippedRows(float top, float bottom, const SDL_Rect& clip) {
    const int first = std::max(pixel(top), clip.y);
    return {first, std::max(std::min(pixel(bottom), clip.y + clip.h), first)};
}

void addRun(Runs& runs, int y, int x0, int x1, const SDL_Rect& clip) {
    x0 = std::max(x0, clip.x);
    x1 = std::min(x1, clip.x + clip.w);
    if (x1 > x0) runs.push_back({x0, y, x1 - x0, 1});
}

// Rows of a convex-per-row shape: `outer` and `inner` give the shape's and its inset's
// extent at a row centre.
template <typename OuterFn, typename InnerFn>
void rasteriseRows(float top, float bottom, const SDL_Rect& clip, OuterFn outer, InnerFn inner, Runs& fill, Runs& outline) {
    const Rows rows = clippedRows(top, bottom, clip);
    for (int y = rows.first; y < rows.end; ++y) {
        const float centre = static_cast<float>(y) + 0.5f;
        const std::optional<Extent> o = outer(centre);
        if (!o) continue;
        const int x0 = pixel(o->left);
        const int x1 = pixel(o->right);
        const std::optional<Extent> i = inner(centre);
        // The row misses the inset, so it is all outline: a box from y 10 to 20 with a band of 2
        // has its inset from 12 to 18, which leaves rows 10 and 11 whole.
        if (!i) {
            addRun(outline, y, x0, x1, clip);
            continue;
        }
        // Held between x0 and x1, the inner edges give three runs that may touch but cannot
        // overlap, whatever the rounding did.
        const int i0 = std::clamp(pixel(i->left), x0, x1);
        const int i1 = std::clamp(pixel(i->right), i0, x1);
        addRun(outline, y, x0, i0, clip);
        addRun(fill, y, i0, i1, clip);
        addRun(outline, y, i1, x1, clip);
    }
}

std::optional<Extent> ellipseExtent(const ScreenRect& box, float y) {
    const float rx = box.w / 2;
    const float ry = box.h / 2;
    if (rx <= 0 || ry <= 0) return std::nullopt;
    // The row's distance from the centre in units of ry. For a 10 x 10 box at the origin and y
    // 0.5, t is -0.9 and dx about 2.18, so the edges 2.82 and 7.18 round to pixels 3 to 6.
    const float t = (y - (box.y + ry)) / ry;
    if (t <= -1 || t >= 1) return std::nullopt;
    const float dx = rx * std::sqrt(1 - t * t);
    return Extent{box.x + rx - dx, box.x + rx + dx};
}

std::optional<Extent> roundRectExtent(const ScreenRect& box, float radius, float y) {
    if (box.w <= 0 || box.h <= 0 || y < box.y || y >= box.y + box.h) return std::nullopt;
    const float r = std::min({radius, box.w / 2, box.h / 2});
    // How deep the row lies in a corner band, and 0 between the bands, where the sides are
    // straight. A 20 x 20 box with radius 5 has dy 4.5 at y 0.5, an inset of about 2.82.
    const float dy = std::max({box.y + r - y, y - (box.y + box.h - r), 0.0f});
    const float inset = r - std::sqrt(std::max(r * r - dy * dy, 0.0f));
    return Extent{box.x + inset, box.x + box.w - inset};
}

// A band of half the box or more leaves a size of 0, for which both extent functions return
// nothing, so the whole shape becomes outline.
ScreenRect inset(const ScreenRect& box, float by) {
    return {box.x + by, box.y + by, std::max(box.w - 2 * by, 0.0f), std::max(box.h - 2 * by, 0.0f)};
}

// x where the edge a-b crosses the horizontal line at y, if it does (half-open in y). In
// double: with an end far outside the target, float would lose the part that is on it.
std::optional<float> crossing(Vec2 a, Vec2 b, float y) {
    // An end lying on y counts as above it, so an outline passing through the line at a corner is
    // counted once, not twice. Horizontal edges stop here, which keeps the division below from
    // zero.
    if ((a.y <= y) == (b.y <= y)) return std::nullopt;
    const double t = (static_cast<double>(y) - a.y) / (static_cast<double>(b.y) - a.y);
    return static_cast<float>(a.x + t * (static_cast<double>(b.x) - a.x));
}

// The part of the segment a-b inside `area` grown by `margin` (Liang-Barsky, in double), so
// that a stroke's corners are computed near the target, where float is exact enough.
std::optional<std::pair<Vec2, Vec2>> clipSegment(Vec2 a, Vec2 b, const SDL_Rect& area, float margin) {
    const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
    const double left = area.x - margin, right = area.x + area.w + margin;
    const double top = area.y - margin, bottom = area.y + area.h + margin;
    double t0 = 0, t1 = 1;
    // Each call cuts by one border: p below 0 enters there and raises t0, above 0 leaves and
    // lowers t1, and 0 runs along it and passes only on the inner side. From x -100 to 100 with
    // borders -2 and 12, t0 becomes 0.49 and t1 0.56.
    const auto keep = [&](double p, double q) {
        if (p == 0) return q >= 0;
        const double t = q / p;
        if (p < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        return t0 <= t1;
    };
    if (!keep(-dx, a.x - left) || !keep(dx, right - a.x) || !keep(-dy, a.y - top) || !keep(dy, bottom - a.y)) return std::nullopt;
    const auto at = [&](double t) { return Vec2{static_cast<float>(a.x + t * dx), static_cast<float>(a.y + t * dy)}; };
    return std::pair{at(t0), at(t1)};
}

// Collects intervals per row and merges them, for shapes built from overlapping pieces.
class RowUnion {
public:
    RowUnion(float top, float bottom, const SDL_Rect& clip)
        : clip_(clip), first_(clippedRows(top, bottom, clip).first), rows_(clippedRows(top, bottom, clip).end - first_) {}

    // A convex polygon's interval on every row it covers.
    void addConvex(std::span<const Vec2> corners) {
        const auto [lo, hi] = std::minmax_element(corners.begin(), corners.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; });
        forRows(lo->y, hi->y, [&](float y) {
            std::optional<Extent> extent;
            for (std::size_t k = 0; k < corners.size(); ++k) {
                const auto x = crossing(corners[k], corners[(k + 1) % corners.size()], y);
                if (!x) continue;
                // Keeping just the outermost crossings is right for convex corners alone; a notch
                // would be filled in.
                extent = extent ? Extent{std::min(extent->left, *x), std::max(extent->right, *x)} : Extent{*x, *x};
            }
            return extent;
        });
    }

    void addDisc(Vec2 centre, float radius) {
        const ScreenRect box{centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
        forRows(box.y, box.y + box.h, [&](float y) { return ellipseExtent(box, y); });
    }

    void emit(Runs& out) {
        for (std::size_t k = 0; k < rows_.size(); ++k) {
            auto& row = rows_[k];
            // Sorted by start, an interval can take in all that begin at or before its end: 2-6,
            // 4-9 and 12-14 leave as 2-9 and 12-14.
            std::sort(row.begin(), row.end());
            const int y = first_ + static_cast<int>(k);
            for (std::size_t i = 0; i < row.size();) {
                int x1 = row[i].second;
                std::size_t j = i + 1;
                for (; j < row.size() && row[j].first <= x1; ++j) x1 = std::max(x1, row[j].second);
                addRun(out, y, row[i].first, x1, clip_);
                i = j;
            }
        }
    }

private:
    template <typename ExtentFn>
    void forRows(float top, float bottom, ExtentFn extentAt) {
        const int from = std::max(pixel(top), first_);
        const int to = std::min(pixel(bottom), first_ + static_cast<int>(rows_.size()));
        for (int y = from; y < to; ++y) {
            const auto e = extentAt(static_cast<float>(y) + 0.5f);
            if (e && pixel(e->right) > pixel(e->left)) rows_[y - first_].emplace_back(pixel(e->left), pixel(e->right));
        }
    }

    SDL_Rect clip_;
    int first_;
    std::vector<std::vector<std::pair<int, int>>> rows_;
};

}  // namespace

int pixelEdge(float edge) {
    // Far enough outside any target that clipping treats it as infinity, and still an int.
    constexpr float kFarAway = 1 << 24;
    // Taken out first, because std::clamp would pass NaN on and lround has no defined result for
    // it.
    if (std::isnan(edge)) return 0;
    return static_cast<int>(std::lround(std::clamp(edge, -kFarAway, kFarAway)));
}

void rasteriseEllipse(const ScreenRect& box, float outlineWidth, const SDL_Rect& clip, Runs& fill, Runs& outline) {
    const ScreenRect inner = inset(box, outlineWidth);
    rasteriseRows(
        box.y, box.y + box.h, clip, [&](float y) { return ellipseExtent(box, y); },
        [&](float y) { return outlineWidth > 0 ? ellipseExtent(inner, y) : ellipseExtent(box, y); }, fill, outline);
}

void rasteriseRoundRect(const ScreenRect& box, float radius, float outlineWidth, const SDL_Rect& clip, Runs& fill,
                        Runs& outline) {
    const ScreenRect inner = inset(box, outlineWidth);
    // Taking the band off the radius keeps both curves around the same centre: radius 12 with a
    // band of 4 leaves 8.
    const float innerRadius = std::max(radius - outlineWidth, 0.0f);
    rasteriseRows(
        box.y, box.y + box.h, clip, [&](float y) { return roundRectExtent(box, radius, y); },
        [&](float y) { return outlineWidth > 0 ? roundRectExtent(inner, innerRadius, y) : roundRectExtent(box, radius, y); },
        fill, outline);
}

void rasterisePolygon(std::span<const Vec2> points, const SDL_Rect& clip, Runs& fill) {
    if (points.size() < 3) return;
    const auto [lo, hi] = std::minmax_element(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; });
    std::vector<int> xs;
    const Rows rows = clippedRows(lo->y, hi->y, clip);
    for (int y = rows.first; y < rows.end; ++y) {
        const float centre = static_cast<float>(y) + 0.5f;
        xs.clear();
        for (std::size_t k = 0; k < points.size(); ++k) {
            if (const auto x = crossing(points[k], points[(k + 1) % points.size()], centre)) xs.push_back(pixel(*x));
        }
        std::sort(xs.begin(), xs.end());
        // A closed outline crosses the row an even number of times, so crossings at 2, 5, 8 and 11
        // fill 2 to 5 and 8 to 11.
        for (std::size_t k = 0; k + 1 < xs.size(); k += 2) addRun(fill, y, xs[k], xs[k + 1], clip);
    }
}

void rasteriseStroke(std::span<const Vec2> points, float width, bool closed, const SDL_Rect& clip, Runs& out) {
    // Without a point there is no lowest or highest one to read below, and size() - 1 would wrap
    // round.
    if (points.empty()) return;
    const float half = std::max(width, 1.0f) / 2;
    const auto [lo, hi] = std::minmax_element(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; });
    RowUnion rows(lo->y - half, hi->y + half, clip);
    const std::size_t segments = closed ? points.size() : points.size() - 1;
    for (std::size_t k = 0; k < segments; ++k) {
        // The margin leaves a cut end about 2 pixels outside the clip even after the quad widens
        // it by half, so the cut never shows.
        const auto visible = clipSegment(points[k], points[(k + 1) % points.size()], clip, half + 2);
        if (!visible) continue;
        const auto [a, b] = *visible;
        const Vec2 d = b - a;
        const float length = std::hypot(d.x, d.y);
        if (length <= 0) continue;
        const Vec2 n{-d.y / length * half, d.x / length * half};
        const Vec2 quad[] = {a + n, b + n, b - n, a - n};
        rows.addConvex(quad);
    }
    // Joins and ends: a disc would vanish under a hairline, and is not needed there.
    if (half > 1) {
        for (const Vec2 p : points) rows.addDisc(p, half);
    }
    rows.emit(out);
}

}  // namespace sv
