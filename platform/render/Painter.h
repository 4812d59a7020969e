#pragma once
// The painter draws pictures, text and single shapes onto an SDL_Renderer. Callers speak in
// reference-canvas pixels (1080 x 1920, top-left origin, y down); the painter maps them to
// output pixels with its OutputTransform. Do not use SDL_RenderSetLogicalSize or
// SDL_RenderSetScale on the renderer: text and emoji are rasterised at their real output
// size and blitted unscaled, which keeps them sharp at any window size and fast.
//
// Speed: opaque colours are filled without blending; only translucent ones blend. Text lines
// and emoji are rasterised once per (string, face, pixel size) and kept as textures in a
// bounded cache; text colour and tint are applied when blitting, so changing them costs
// nothing. Shapes are filled as pixel runs every frame (no textures, no memory).

#include <SDL2/SDL.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/content/Picture.h"
#include "platform/core/PhraseBreaks.h"
#include "platform/render/Fonts.h"
#include "platform/render/LruCache.h"
#include "platform/render/Raster.h"
#include "platform/render/SdlHandles.h"

namespace sv {

// output pixel = offset + reference pixel * scale.
struct OutputTransform {
    float scale = 1;
    Vec2 offset;

    // The reference canvas fitted into an output of width x height pixels, centred
    // (letterboxed or pillarboxed).
    static OutputTransform fit(int width, int height);
    Vec2 toOutput(Vec2 reference) const { return offset + reference * scale; }
    Vec2 toReference(Vec2 output) const { return (output - offset) * (1 / scale); }
};

// Where a painter draws. `surface`, when given, must be the surface the software renderer
// `renderer` draws into (OffscreenTarget::paintTarget()); the painter then fills shapes into
// it itself, several times faster than through SDL, and leaves only textures to SDL.
struct PaintTarget {
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;
};

// Output pixels that a later part of a planned frame paints opaquely: nothing under them is
// painted before it. `place` is that part's place in the frame's order.
struct Cover {
    std::size_t place;
    SDL_Rect rect;
};

// Counters for tests and benchmarks; they only grow.
struct PainterStats {
    std::size_t textLinesRasterised = 0;
    std::size_t emojiRasterised = 0;
    std::size_t glyphCacheHits = 0;  // text lines and emoji found ready
    std::size_t layoutsBuilt = 0;    // line breaking done for a (text, size, width)
};

// A line of text as drawn: its text, the box its glyphs cover, in reference pixels, its colour
// with the tint applied, and its size on the canvas over the size its style asks for (below 1
// inside a picture drawn smaller than its own size).
struct DrawnLine {
    std::string text;
    ScreenRect box;
    Color color = {};
    float scale = 1;
};

// The caches' budgets. Glyph textures count in bytes (4 per pixel), layouts in entries.
struct PainterLimits {
    std::size_t glyphBytes = 24u << 20;
    std::size_t layouts = 1024;
};

class Painter {
public:
    Painter(const PaintTarget& target, Fonts& fonts, const PainterLimits& limits = {});

    void setTransform(const OutputTransform& transform) { transform_ = transform; }
    // The phrases the texts drawn next break between (none: the line breaking rules alone).
    // Layouts already made are kept, so one painter serves one content.
    void setPhraseBreaks(const PhraseBreaks* phrases) { phrases_ = phrases; }
    const OutputTransform& transform() const { return transform_; }

    // Fills the whole output, letterbox bars included.
    void clear(Color color);
    void fillRect(const ScreenRect& rect, Color color);

    // `picture` scaled to `box`; every colour multiplied by `tint` (its alpha fades all).
    // Text and emoji inside keep their aspect and scale with the smaller of the two factors.
    void drawPicture(const Picture& picture, const ScreenRect& box, Color tint = {});
    // A shape whose coordinates are reference pixels.
    void drawShape(const Shape& shape, Color tint = {});
    // Text in a box: wrapped to the box width when style.wrap, aligned in both directions;
    // lines wider than the box overflow it, nothing is clipped.
    void drawText(std::string_view text, const ScreenRect& box, const TextStyle& style, Color tint = {});
    // The lines drawText breaks a text into: the same at every output transform.
    std::vector<std::string> textLines(std::string_view text, const ScreenRect& box, const TextStyle& style);

    // A frame planned before it is drawn, so that what a later opaque rectangle (a room's
    // wall, a full-screen backdrop) paints over is not painted first. Between planFrame()
    // and drawPlannedFrame() the same pictures, texts and shapes are named as will be drawn
    // after it, in the same order: each top-level shape of a picture takes a place, each
    // text and each single shape one place; clear() comes before them all. endFrame() ends
    // the frame: what is drawn after it (a focus ring) is drawn as usual.
    void planFrame();
    void planPicture(const Picture& picture, const ScreenRect& box, Color tint = {});
    void planPlace() { ++place_; }
    void drawPlannedFrame();
    void endFrame();
    const std::vector<Cover>& covers() const { return covers_; }

    // Rasterises ahead what drawing `frame` would rasterise (the text lines and emoji not yet
    // cached) and keeps it in the cache, so the frame drawn next finds everything ready, with
    // the same pixels. `frame` is called with the painter only noting what it lacks; the
    // emoji are then rasterised on threads of their own, one a spare emoji face of the
    // fonts, while this one lays out the texts and rasterises their lines (so `frame` is
    // called twice). Worth it where much is new: a first frame.
    void rasteriseAhead(const std::function<void()>& frame);

    const PainterStats& stats() const { return stats_; }

    // While on, every text line drawn is noted, and clear() starts the list again: so a test
    // sees what one frame lays out, and can compare it at several output sizes.
    void recordLines(bool on) { recordLines_ = on; }
    // While off, texts are laid out (and recorded) but not drawn: a test sees what is behind them.
    void showText(bool on) { showText_ = on; }
    const std::vector<DrawnLine>& drawnLines() const { return drawnLines_; }

private:
    // Picture units to output pixels.
    struct Mapping {
        float sx, sy, tx, ty;
        Vec2 apply(Vec2 p) const { return {p.x * sx + tx, p.y * sy + ty}; }
        ScreenRect apply(const ScreenRect& r) const { return {r.x * sx + tx, r.y * sy + ty, r.w * sx, r.h * sy}; }
        float uniform() const;  // the scale for things that keep their aspect
    };
    // Drawn with our own blending where the painter owns its surface, else by SDL.
    struct Glyphs {
        SurfacePtr pixels;  // ARGB, with a surface of our own
        TexturePtr texture; // otherwise
        int w = 0;
        int h = 0;
    };
    // Measured at the text's canvas size.
    struct Layout {
        std::vector<std::string> lines;
        int fontSize = 1;
        int lineSkip = 0;
        int height = 0;  // of one line's texture
    };

    Mapping referenceMapping() const;
    Mapping pictureMapping(const Picture& picture, const ScreenRect& outputBox) const;
    // Calls each(shape, mapping, place) for the top-level shapes of a picture that shows.
    template <class Each>
    void eachPlacedShape(const Picture& picture, const ScreenRect& box, Color tint, Each each);
    // The part of the output a shape paints opaquely where that is a plain rectangle.
    std::optional<SDL_Rect> coverOf(const Shape& shape, const Mapping& m, Color tint) const;
    // The covers of parts after the one being drawn.
    std::span<const Cover> coversAfter() const;
    void drawMapped(const Shape& shape, const Mapping& m, Color tint);
    void paint(const RectShape& shape, const Mapping& m, Color tint);
    void paint(const EllipseShape& shape, const Mapping& m, Color tint);
    void paint(const PolygonShape& shape, const Mapping& m, Color tint);
    void paint(const LineShape& shape, const Mapping& m, Color tint);
    void paint(const EmojiShape& shape, const Mapping& m, Color tint);
    void paint(const TextShape& shape, const Mapping& m, Color tint);
    void paint(const UseShape& shape, const Mapping& m, Color tint);
    void paintPicture(const Picture& picture, const ScreenRect& outputBox, Color tint);

    void paintRuns(const Paint& paint, float top, float height, Color tint);
    void fillRuns(const Runs& runs, Color color);
    void fill(std::span<const SDL_Rect> runs, SDL_Color color);
    void fillGradientRuns(const Runs& runs, const Gradient& gradient, float top, float height, Color tint);
    void fillOutputRect(const ScreenRect& rect, Color color);
    // The target's pixels, where every run is clipped to.
    SDL_Rect bounds() const;

    void drawTextOutput(std::string_view text, const ScreenRect& box, const TextStyle& style, float outputSize, Color tint);
    const Layout& layout(std::string_view text, bool bold, float canvasSize, float canvasWidth);
    const Glyphs* textLine(const std::string& line, bool bold, int pixelSize);
    const Glyphs* emoji(const std::string& glyph, int side);
    // Caches what was rasterised under `key`, counting it in `counter`.
    const Glyphs* keep(const std::string& key, SurfacePtr rasterised, std::size_t& counter);
    std::optional<Glyphs> glyphsOf(SurfacePtr rasterised);
    void blit(const Glyphs& glyphs, int x, int y, Color color);

    // What a frame lacks, while rasteriseAhead() notes it: emoji (side, glyph) on a first
    // walk, text lines (size, weight, text) on a second, each once.
    struct Wanted {
        std::string key;
        std::string text;
        int size;
        bool bold;
    };
    struct Lacking {
        enum class Walk { Emoji, TextLines } walk = Walk::Emoji;
        std::vector<Wanted> lines;
        std::vector<Wanted> emoji;
        std::unordered_set<std::string> keys;
        void note(std::vector<Wanted>& list, const std::string& key, const std::string& text, int size, bool bold);
    };

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;
    Fonts& fonts_;
    OutputTransform transform_;
    LruCache<Glyphs> glyphs_;
    LruCache<Layout> layouts_;
    const PhraseBreaks* phrases_ = nullptr;
    PainterStats stats_;
    bool recordLines_ = false;
    bool showText_ = true;
    std::vector<DrawnLine> drawnLines_;
    std::vector<Cover> covers_;  // in place order
    std::size_t place_ = 0;      // the last place taken
    std::size_t at_ = 0;         // the place being drawn
    std::vector<SDL_Rect> uncovered_;  // scratch
    Lacking* noting_ = nullptr;  // while rasterising ahead
    Runs fill_;     // scratch, reused by every shape
    Runs outline_;
};

}  // namespace sv
