/*
 * Turns a line of text or an emoji into a surface of its own through SDL_ttf. A line is returned
 * as rendered, while an emoji is rendered at the font's size, cropped to its visible pixels and
 * then scaled to the side asked for.
 */
#include "platform/render/GlyphRaster.h"

#include <algorithm>

#include "platform/render/Raster.h"

namespace sv {
namespace {

// The bounding box of the pixels that are not fully transparent.
SDL_Rect opaqueBounds(const SDL_Surface& s) {
    // Inverted limits, so the first visible pixel sets all four; right stays -1 if there is none.
    int left = s.w, right = -1, top = s.h, bottom = -1;
    for (int y = 0; y < s.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
        for (int x = 0; x < s.w; ++x) {
            if ((row[x] & s.format->Amask) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // A blank glyph keeps its whole surface rather than an empty crop.
    if (right < 0) return {0, 0, s.w, s.h};
    return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

SurfacePtr rasteriseTextLine(TTF_Font* font, const std::string& line) {
    return SurfacePtr(TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255}));
}

SurfacePtr rasteriseEmoji(TTF_Font* emojiFont, const std::string& glyph, int side) {
    const SurfacePtr full(TTF_RenderUTF8_Blended(emojiFont, glyph.c_str(), {255, 255, 255, 255}));
    if (!full) return nullptr;
    const SDL_Rect crop = opaqueBounds(*full);
    // One factor keeps the proportions: a 128 x 64 crop at side 64 gives 0.5, so 64 x 32.
    const float k = static_cast<float>(side) / static_cast<float>(std::max(crop.w, crop.h));
    const int w = std::max(1, pixelEdge(static_cast<float>(crop.w) * k));
    const int h = std::max(1, pixelEdge(static_cast<float>(crop.h) * k));
    // The stretch needs both surfaces in the same format.
    SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, full->format->format));
    if (!scaled || SDL_SoftStretchLinear(full.get(), &crop, scaled.get(), nullptr) != 0) return nullptr;
    return scaled;
}

}  // namespace sv
