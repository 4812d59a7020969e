#include "platform/render/Painter.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <system_error>
#include <thread>

#include "platform/render/GlyphRaster.h"
#include "platform/render/SurfaceFill.h"
#include "platform/render/TextWrap.h"

namespace sv {
namespace {

Uint8 byte(float v) { return static_cast<Uint8>(std::clamp(std::lround(v * 255.0f), 0L, 255L)); }
SDL_Color toBytes(Color c) { return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)}; }
bool same(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
int pixel(float v) { return pixelEdge(v); }

// No glyph is drawn larger than this many pixels, however large its box: a bigger one would
// cost memory out of all proportion to any screen.
constexpr int kMaxGlyphPixels = 2048;

// A fresh window surface is memory the system has not handed out yet, and the first touch of
// each of its pages costs a fault. Touching them beforehand, each byte kept as it is, takes
// that off the frame.
void touchPages(SDL_Surface& surface) {
    constexpr std::size_t kPage = 4096;
    auto* bytes = static_cast<volatile Uint8*>(surface.pixels);
    const auto size = static_cast<std::size_t>(surface.pitch) * static_cast<std::size_t>(surface.h);
    for (std::size_t i = 0; i < size; i += kPage) bytes[i] = bytes[i];
}

// Starts `work` on a thread of its own; false where no thread can be had (this one does it
// all then).
template <class Work>
bool startBeside(std::vector<std::jthread>& threads, Work work) {
    try {
        threads.emplace_back(std::move(work));
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

// Smaller covers save too little to be worth looking through.
constexpr int kMinCoverPixels = 64 * 64;

// Appends the parts of `r` that none of `covers` paints to `out`. A cover that spans the
// whole width or height of what is left cuts it; one that only overlaps a corner is passed.
void addUncovered(const SDL_Rect& r, std::span<const Cover> covers, std::vector<SDL_Rect>& out) {
    const int right = r.x + r.w, bottom = r.y + r.h;
    for (std::size_t k = 0; k < covers.size(); ++k) {
        const SDL_Rect& c = covers[k].rect;
        const int cRight = c.x + c.w, cBottom = c.y + c.h;
        if (c.x >= right || cRight <= r.x || c.y >= bottom || cBottom <= r.y) continue;
        const bool wide = c.x <= r.x && cRight >= right;
        const bool tall = c.y <= r.y && cBottom >= bottom;
        if (wide && tall) return;
        const auto rest = covers.subspan(k + 1);
        if (wide) {
            if (c.y > r.y) addUncovered({r.x, r.y, r.w, c.y - r.y}, rest, out);
            if (cBottom < bottom) addUncovered({r.x, cBottom, r.w, bottom - cBottom}, rest, out);
            return;
        }
        if (tall) {
            if (c.x > r.x) addUncovered({r.x, r.y, c.x - r.x, r.h}, rest, out);
            if (cRight < right) addUncovered({cRight, r.y, right - cRight, r.h}, rest, out);
            return;
        }
    }
    out.push_back(r);
}

bool inside(const SDL_Rect& r, const SDL_Rect& c) {
    return r.x >= c.x && r.y >= c.y && r.x + r.w <= c.x + c.w && r.y + r.h <= c.y + c.h;
}

}  // namespace

OutputTransform OutputTransform::fit(int width, int height) {
    const float scale = std::min(static_cast<float>(width) / kCanvasWidth, static_cast<float>(height) / kCanvasHeight);
    return {scale, {(static_cast<float>(width) - kCanvasWidth * scale) / 2, (static_cast<float>(height) - kCanvasHeight * scale) / 2}};
}

float Painter::Mapping::uniform() const { return std::min(std::abs(sx), std::abs(sy)); }

Painter::Painter(const PaintTarget& target, Fonts& fonts, const PainterLimits& limits)
    : renderer_(target.renderer),
      surface_(target.surface && canBlendInto(*target.surface) ? target.surface : nullptr),
      fonts_(fonts),
      glyphs_(limits.glyphBytes),
      layouts_(limits.layouts) {}

Painter::Mapping Painter::referenceMapping() const {
    return {transform_.scale, transform_.scale, transform_.offset.x, transform_.offset.y};
}

Painter::Mapping Painter::pictureMapping(const Picture& picture, const ScreenRect& outputBox) const {
    return {outputBox.w / picture.size.x, outputBox.h / picture.size.y, outputBox.x, outputBox.y};
}

void Painter::clear(Color color) {
    drawnLines_.clear();
    const SDL_Color c = toBytes(color);
    at_ = 0;
    if (c.a == 255 && !coversAfter().empty()) {
        // The same pixels as clearing (an opaque fill), less what the frame paints over.
        const SDL_Rect all = bounds();
        fill(std::span(&all, 1), c);
        return;
    }
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void Painter::planFrame() {
    covers_.clear();
    place_ = 0;
}

// Planning and drawing take the same places, whether or not anything is drawn.
template <class Each>
void Painter::eachPlacedShape(const Picture& picture, const ScreenRect& box, Color tint, Each each) {
    const std::size_t first = place_ + 1;
    place_ += picture.shapes.size();
    const ScreenRect outputBox = referenceMapping().apply(box);
    if (tint.a <= 0 || outputBox.w <= 0 || outputBox.h <= 0) return;
    const Mapping m = pictureMapping(picture, outputBox);
    for (std::size_t i = 0; i < picture.shapes.size(); ++i) each(picture.shapes[i], m, first + i);
}

void Painter::planPicture(const Picture& picture, const ScreenRect& box, Color tint) {
    eachPlacedShape(picture, box, tint, [&](const Shape& shape, const Mapping& m, std::size_t place) {
        if (const auto rect = coverOf(shape, m, tint)) covers_.push_back({place, *rect});
    });
}

void Painter::drawPlannedFrame() { place_ = 0; }

void Painter::endFrame() {
    covers_.clear();
    at_ = place_ = 0;
}

// Exactly the pixels a plain fill paints (fillOutputRect); a gradient or outline is painted
// row by row, where a bottom edge at a half pixel leaves its last row out, so that row is not
// claimed.
std::optional<SDL_Rect> Painter::coverOf(const Shape& shape, const Mapping& m, Color tint) const {
    const auto* rect = std::get_if<RectShape>(&shape);
    if (!rect || rect->radius > 0) return std::nullopt;
    const Paint& p = rect->paint;
    const auto opaque = [&](Color c) { return toBytes(c * tint).a == 255; };
    // A gradient's alpha lies between its ends'.
    const bool filled = p.fill ? opaque(*p.fill) : p.gradient && opaque(p.gradient->top) && opaque(p.gradient->bottom);
    if (!filled || (p.outline && !opaque(*p.outline))) return std::nullopt;
    const bool byRows = p.gradient || p.outline;
    const ScreenRect box = m.apply(rect->box);
    const SDL_Rect b = bounds();
    const int x0 = std::max(pixel(box.x), b.x), y0 = std::max(pixel(box.y), b.y);
    const int x1 = std::min(pixel(box.x + box.w), b.x + b.w), y1 = std::min(pixel(box.y + box.h) - (byRows ? 1 : 0), b.y + b.h);
    if (x1 <= x0 || y1 <= y0 || (x1 - x0) * (y1 - y0) < kMinCoverPixels) return std::nullopt;
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

std::span<const Cover> Painter::coversAfter() const {
    const auto first = std::upper_bound(covers_.begin(), covers_.end(), at_, [](std::size_t at, const Cover& c) { return at < c.place; });
    // A pointer and a count: the web build's C++ library makes no span of two iterators.
    return {covers_.data() + (first - covers_.begin()), static_cast<std::size_t>(covers_.end() - first)};
}

void Painter::fillRect(const ScreenRect& rect, Color color) { fillOutputRect(referenceMapping().apply(rect), color); }

void Painter::drawPicture(const Picture& picture, const ScreenRect& box, Color tint) {
    eachPlacedShape(picture, box, tint, [&](const Shape& shape, const Mapping& m, std::size_t place) {
        at_ = place;
        drawMapped(shape, m, tint);
    });
}

void Painter::drawShape(const Shape& shape, Color tint) {
    at_ = ++place_;
    drawMapped(shape, referenceMapping(), tint);
}

void Painter::drawText(std::string_view text, const ScreenRect& box, const TextStyle& style, Color tint) {
    at_ = ++place_;
    drawTextOutput(text, referenceMapping().apply(box), style, style.size * transform_.scale, tint);
}

// A picture inside a picture: part of the shape that uses it.
void Painter::paintPicture(const Picture& picture, const ScreenRect& outputBox, Color tint) {
    if (tint.a <= 0 || outputBox.w <= 0 || outputBox.h <= 0) return;
    const Mapping m = pictureMapping(picture, outputBox);
    for (const Shape& shape : picture.shapes) drawMapped(shape, m, tint);
}

void Painter::drawMapped(const Shape& shape, const Mapping& m, Color tint) {
    // Noting what a frame lacks, only what holds glyphs matters.
    if (noting_ && !std::holds_alternative<EmojiShape>(shape) && !std::holds_alternative<TextShape>(shape) &&
        !std::holds_alternative<UseShape>(shape))
        return;
    std::visit([&](const auto& s) { paint(s, m, tint); }, shape);
}

// --- closed shapes and lines ---

void Painter::paint(const RectShape& shape, const Mapping& m, Color tint) {
    const ScreenRect box = m.apply(shape.box);
    const Paint& p = shape.paint;
    if (shape.radius <= 0 && p.fill && !p.outline) {
        fillOutputRect(box, *p.fill * tint);
        return;
    }
    fill_.clear();
    outline_.clear();
    rasteriseRoundRect(box, shape.radius * m.uniform(), p.outline ? p.outlineWidth * m.uniform() : 0, bounds(), fill_,
                       outline_);
    paintRuns(p, box.y, box.h, tint);
}

void Painter::paint(const EllipseShape& shape, const Mapping& m, Color tint) {
    const ScreenRect box = m.apply(shape.box);
    const Paint& p = shape.paint;
    fill_.clear();
    outline_.clear();
    rasteriseEllipse(box, p.outline ? p.outlineWidth * m.uniform() : 0, bounds(), fill_, outline_);
    paintRuns(p, box.y, box.h, tint);
}

void Painter::paint(const PolygonShape& shape, const Mapping& m, Color tint) {
    std::vector<Vec2> points;
    points.reserve(shape.points.size());
    for (const Vec2 p : shape.points) points.push_back(m.apply(p));
    const auto [lo, hi] = std::minmax_element(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; });
    const Paint& p = shape.paint;
    fill_.clear();
    outline_.clear();
    if (p.fill || p.gradient) rasterisePolygon(points, bounds(), fill_);
    if (p.outline) rasteriseStroke(points, p.outlineWidth * m.uniform(), true, bounds(), outline_);
    paintRuns(p, lo->y, hi->y - lo->y, tint);
}

void Painter::paint(const LineShape& shape, const Mapping& m, Color tint) {
    std::vector<Vec2> points;
    points.reserve(shape.points.size());
    for (const Vec2 p : shape.points) points.push_back(m.apply(p));
    fill_.clear();
    rasteriseStroke(points, shape.width * m.uniform(), false, bounds(), fill_);
    fillRuns(fill_, shape.color * tint);
}

void Painter::paintRuns(const Paint& p, float top, float height, Color tint) {
    if (p.fill) fillRuns(fill_, *p.fill * tint);
    if (p.gradient) fillGradientRuns(fill_, *p.gradient, top, height, tint);
    if (p.outline) fillRuns(outline_, *p.outline * tint);
}

void Painter::fillRuns(const Runs& runs, Color color) { fill(runs, toBytes(color)); }

// Opaque colours overwrite without blending. With a surface of our own, runs skip SDL's
// per-rectangle cost.
void Painter::fill(std::span<const SDL_Rect> runs, SDL_Color c) {
    if (runs.empty() || c.a == 0 || noting_) return;
    if (const auto later = coversAfter(); !later.empty()) {
        uncovered_.clear();
        for (const SDL_Rect& run : runs) addUncovered(run, later, uncovered_);
        runs = uncovered_;
        if (runs.empty()) return;
    }
    if (surface_) {
        SDL_RenderFlush(renderer_);
        if (c.a == 255) fillRects(*surface_, runs, c);
        else blendRects(*surface_, runs, c);
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRects(renderer_, runs.data(), static_cast<int>(runs.size()));
}

// Rows of one 8-bit colour go to the renderer together, so a gradient costs one call per
// colour step, not per row.
void Painter::fillGradientRuns(const Runs& runs, const Gradient& gradient, float top, float height, Color tint) {
    const auto colorAt = [&](int y) {
        const float t = height > 0 ? std::clamp((static_cast<float>(y) + 0.5f - top) / height, 0.0f, 1.0f) : 0.0f;
        return toBytes(mix(gradient.top, gradient.bottom, t) * tint);
    };
    std::size_t first = 0;
    while (first < runs.size()) {
        const SDL_Color c = colorAt(runs[first].y);
        std::size_t end = first + 1;
        for (int row = runs[first].y; end < runs.size(); ++end) {
            if (runs[end].y == row) continue;
            row = runs[end].y;
            if (!same(colorAt(row), c)) break;
        }
        fill(std::span(runs).subspan(first, end - first), c);
        first = end;
    }
}

SDL_Rect Painter::bounds() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return {0, 0, 0, 0};
    return {0, 0, w, h};
}

void Painter::fillOutputRect(const ScreenRect& rect, Color color) {
    const SDL_Color c = toBytes(color);
    const SDL_Rect b = bounds();
    const int x0 = std::max(pixel(rect.x), b.x), y0 = std::max(pixel(rect.y), b.y);
    const int x1 = std::min(pixel(rect.x + rect.w), b.x + b.w), y1 = std::min(pixel(rect.y + rect.h), b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return;
    const SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    fill(std::span(&r, 1), c);
}

// --- pictures in pictures ---

void Painter::paint(const UseShape& shape, const Mapping& m, Color tint) {
    if (shape.picture) paintPicture(*shape.picture, m.apply(shape.box), tint * shape.tint);
}

// --- emoji and text ---

void Painter::paint(const EmojiShape& shape, const Mapping& m, Color tint) {
    const ScreenRect box = m.apply(shape.box);
    const Glyphs* g = emoji(shape.glyph, std::min(pixel(std::min(box.w, box.h)), kMaxGlyphPixels));
    if (!g) return;
    blit(*g, pixel(box.x + (box.w - static_cast<float>(g->w)) / 2), pixel(box.y + (box.h - static_cast<float>(g->h)) / 2), tint);
}

void Painter::paint(const TextShape& shape, const Mapping& m, Color tint) {
    drawTextOutput(shape.text, m.apply(shape.box), shape.style, shape.style.size * m.uniform(), tint);
}

// Line breaks and line spacing are decided at the size the text has on the canvas, so a text
// lays out alike at every window size; only the glyphs are drawn at the output size.
void Painter::drawTextOutput(std::string_view text, const ScreenRect& box, const TextStyle& style, float outputSize,
                             Color tint) {
    const int pixelSize = std::min(pixel(outputSize), kMaxGlyphPixels);
    if (text.empty() || pixelSize < 1 || (noting_ && noting_->walk == Lacking::Walk::Emoji)) return;
    const Color color = style.color * tint;
    if (toBytes(color).a == 0) return;
    const float toCanvas = 1 / transform_.scale;
    const Layout& lines = layout(text, style.bold, outputSize * toCanvas, style.wrap ? box.w * toCanvas : 0);
    // The canvas's line spacing mapped exactly, not scaled with the glyphs' rounded pixel size:
    // that would move each line a little further off, the more lines there are.
    const float toOutput = outputSize / static_cast<float>(lines.fontSize);
    const float lineSkip = static_cast<float>(lines.lineSkip) * toOutput;
    const float block = static_cast<float>(lines.lines.size() - 1) * lineSkip + static_cast<float>(lines.height) * toOutput;
    const float slack = box.h - block;
    const float top = box.y + (style.valign == VAlign::Top ? 0 : style.valign == VAlign::Middle ? slack / 2 : slack);
    for (std::size_t i = 0; i < lines.lines.size(); ++i) {
        if (lines.lines[i].empty()) continue;
        const Glyphs* g = textLine(lines.lines[i], style.bold, pixelSize);
        if (!g) continue;
        const float free = box.w - static_cast<float>(g->w);
        const float left = box.x + (style.align == HAlign::Left ? 0 : style.align == HAlign::Center ? free / 2 : free);
        const int x = pixel(left);
        const int y = pixel(top + static_cast<float>(i) * lineSkip);
        if (showText_) blit(*g, x, y, color);
        if (!recordLines_) continue;
        const Vec2 at = transform_.toReference({static_cast<float>(x), static_cast<float>(y)});
        drawnLines_.push_back({lines.lines[i], {at.x, at.y, static_cast<float>(g->w) * toCanvas, static_cast<float>(g->h) * toCanvas}, color,
                               outputSize * toCanvas / std::max(style.size, 1.0f)});
    }
}

std::vector<std::string> Painter::textLines(std::string_view text, const ScreenRect& box, const TextStyle& style) {
    return layout(text, style.bold, style.size, style.wrap ? box.w : 0).lines;
}

const Painter::Layout& Painter::layout(std::string_view text, bool bold, float canvasSize, float canvasWidth) {
    const int fontSize = std::clamp(pixel(canvasSize), 1, kMaxGlyphPixels);
    const int wrapWidth = std::max(pixel(canvasWidth), 0);
    const std::string key = std::to_string(fontSize) + (bold ? "b" : "r") + std::to_string(wrapWidth) + "|" + std::string(text);
    if (const Layout* found = layouts_.find(key)) return *found;
    TTF_Font* font = fonts_.text(bold, fontSize);
    const auto measure = [font](std::string_view line) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, std::string(line).c_str(), &w, &h);
        return w;
    };
    ++stats_.layoutsBuilt;
    const std::vector<std::size_t>* phraseStarts = phrases_ ? phrases_->find(text) : nullptr;
    return layouts_.insert(key, Layout{wrapText(text, wrapWidth, measure, phraseStarts), fontSize, TTF_FontLineSkip(font), TTF_FontHeight(font)}, 1);
}

const Painter::Glyphs* Painter::textLine(const std::string& line, bool bold, int pixelSize) {
    const std::string key = "t" + std::to_string(pixelSize) + (bold ? "b|" : "r|") + line;
    if (const Glyphs* found = glyphs_.find(key)) {
        ++stats_.glyphCacheHits;
        return found;
    }
    if (noting_) {
        noting_->note(noting_->lines, key, line, pixelSize, bold);
        return nullptr;
    }
    // Rasterised white; the colour comes from colour modulation when blending.
    return keep(key, rasteriseTextLine(fonts_.text(bold, pixelSize), line), stats_.textLinesRasterised);
}

const Painter::Glyphs* Painter::emoji(const std::string& glyph, int side) {
    if (side < 1) return nullptr;
    const std::string key = "e" + std::to_string(side) + "|" + glyph;
    if (const Glyphs* found = glyphs_.find(key)) {
        ++stats_.glyphCacheHits;
        return found;
    }
    if (noting_) {
        if (noting_->walk == Lacking::Walk::Emoji) noting_->note(noting_->emoji, key, glyph, side, false);
        return nullptr;
    }
    return keep(key, rasteriseEmoji(fonts_.emoji(), glyph, side), stats_.emojiRasterised);
}

const Painter::Glyphs* Painter::keep(const std::string& key, SurfacePtr rasterised, std::size_t& counter) {
    if (!rasterised) return nullptr;
    ++counter;
    std::optional<Glyphs> g = glyphsOf(std::move(rasterised));
    if (!g) return nullptr;
    const auto bytes = static_cast<std::size_t>(g->w) * static_cast<std::size_t>(g->h) * 4;
    return &glyphs_.insert(key, std::move(*g), bytes);
}

void Painter::Lacking::note(std::vector<Wanted>& list, const std::string& key, const std::string& text, int size, bool bold) {
    if (keys.insert(key).second) list.push_back({key, text, size, bold});
}

void Painter::rasteriseAhead(const std::function<void()>& frame) {
    Lacking lacking;
    const auto walk = [&](Lacking::Walk what) {
        lacking.walk = what;
        noting_ = &lacking;
        try {
            frame();
        } catch (...) {
            noting_ = nullptr;
            throw;
        }
        noting_ = nullptr;
        at_ = place_ = 0;
    };
    walk(Lacking::Walk::Emoji);
    std::vector<SurfacePtr> emoji(lacking.emoji.size());
    std::atomic<std::size_t> next{0};
    const auto rasterise = [&](TTF_Font* face) {
        for (std::size_t i = next++; i < emoji.size(); i = next++)
            emoji[i] = rasteriseEmoji(face, lacking.emoji[i].text, lacking.emoji[i].size);
    };
    {
        std::vector<std::jthread> helpers;
        if (surface_) startBeside(helpers, [this] { touchPages(*surface_); });
        // At most one helper an emoji beyond the one this thread takes.
        for (std::size_t started = 0; started < fonts_.spareEmoji().size() && started + 1 < emoji.size(); ++started)
            if (!startBeside(helpers, [&, face = fonts_.spareEmoji()[started].get()] { rasterise(face); })) break;
        walk(Lacking::Walk::TextLines);  // adds to the lines alone, which the helpers do not read
        for (const Wanted& line : lacking.lines)
            keep(line.key, rasteriseTextLine(fonts_.text(line.bold, line.size), line.text), stats_.textLinesRasterised);
        rasterise(fonts_.emoji());
    }
    for (std::size_t i = 0; i < emoji.size(); ++i) keep(lacking.emoji[i].key, std::move(emoji[i]), stats_.emojiRasterised);
}

// Kept as ARGB pixels where the painter blends into its own surface, else as a texture that
// blends (the surface is white where the colour comes from modulation).
std::optional<Painter::Glyphs> Painter::glyphsOf(SurfacePtr rasterised) {
    const int w = rasterised->w, h = rasterised->h;
    if (surface_) {
        if (rasterised->format->format != SDL_PIXELFORMAT_ARGB8888)
            rasterised.reset(SDL_ConvertSurfaceFormat(rasterised.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!rasterised || SDL_MUSTLOCK(rasterised.get())) return std::nullopt;
        return Glyphs{std::move(rasterised), nullptr, w, h};
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, rasterised.get()));
    if (!texture) return std::nullopt;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return Glyphs{nullptr, std::move(texture), w, h};
}

void Painter::blit(const Glyphs& g, int x, int y, Color color) {
    const SDL_Color c = toBytes(color);
    if (c.a == 0 || noting_) return;
    const SDL_Rect dst{x, y, g.w, g.h};
    for (const Cover& cover : coversAfter())
        if (inside(dst, cover.rect)) return;
    if (g.pixels) {
        SDL_RenderFlush(renderer_);
        blendImage(*surface_, *g.pixels, x, y, c);
        return;
    }
    SDL_SetTextureColorMod(g.texture.get(), c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(g.texture.get(), c.a);
    SDL_RenderCopy(renderer_, g.texture.get(), nullptr, &dst);
}

}  // namespace sv
