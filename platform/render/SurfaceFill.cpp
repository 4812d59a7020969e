#include "platform/render/SurfaceFill.h"

#include <algorithm>
#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace sv {

bool canBlendInto(const SDL_Surface& surface) {
    const Uint32 f = surface.format->format;
    return (f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_XRGB8888) && !SDL_MUSTLOCK(&surface);
}

namespace {

// One colour over many pixels: dst = (src * a + dst * keep) / 256 per channel, a + keep = 256.
// Alpha goes the same way with src alpha 255, which is what SDL_BLENDMODE_BLEND gives.
class Blend {
public:
    explicit Blend(SDL_Color c)
        : a_(c.a + (c.a >> 7)),
          keep_(256 - a_),
          srcRb_(((std::uint32_t{c.r} << 16) | c.b) * a_),
          srcAg_(((std::uint32_t{255} << 16) | c.g) * a_)
#ifdef __SSE2__
          ,
          srcWide_(_mm_setr_epi16(short(c.b * a_), short(c.g * a_), short(c.r * a_), short(255 * a_), short(c.b * a_),
                                  short(c.g * a_), short(c.r * a_), short(255 * a_))),
          keepWide_(_mm_set1_epi16(short(keep_)))
#endif
    {
    }

    void row(std::uint32_t* pixels, int count) const {
        int x = 0;
#ifdef __SSE2__
        const __m128i zero = _mm_setzero_si128();
        for (; x + 4 <= count; x += 4) {
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + x));
            const __m128i lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), keepWide_), srcWide_), 8);
            const __m128i hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), keepWide_), srcWide_), 8);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + x), _mm_packus_epi16(lo, hi));
        }
#endif
        // Two channels per multiply: red+blue, then alpha+green.
        for (; x < count; ++x) {
            const std::uint32_t d = pixels[x];
            const std::uint32_t rb = ((srcRb_ + (d & 0x00FF00FF) * keep_) >> 8) & 0x00FF00FF;
            const std::uint32_t ag = (srcAg_ + ((d >> 8) & 0x00FF00FF) * keep_) & 0xFF00FF00;
            pixels[x] = rb | ag;
        }
    }

private:
    std::uint32_t a_, keep_, srcRb_, srcAg_;
#ifdef __SSE2__
    __m128i srcWide_, keepWide_;
#endif
};

// Calls `fillRow(first pixel, count)` for each row of each rectangle, clipped to the surface.
template <typename RowFn>
void forEachRow(SDL_Surface& surface, std::span<const SDL_Rect> rects, RowFn fillRow) {
    for (const SDL_Rect& r : rects) {
        const int x0 = std::max(r.x, 0);
        const int x1 = std::min(r.x + r.w, surface.w);
        const int y1 = std::min(r.y + r.h, surface.h);
        if (x1 <= x0) continue;
        for (int y = std::max(r.y, 0); y < y1; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
            fillRow(row + x0, x1 - x0);
        }
    }
}

}  // namespace

void fillRects(SDL_Surface& surface, std::span<const SDL_Rect> rects, SDL_Color c) {
    const std::uint32_t value = SDL_MapRGBA(surface.format, c.r, c.g, c.b, c.a);
    forEachRow(surface, rects, [value](std::uint32_t* pixels, int count) {
        int x = 0;
#ifdef __SSE2__
        const __m128i wide = _mm_set1_epi32(static_cast<int>(value));
        for (; x + 4 <= count; x += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + x), wide);
#endif
        for (; x < count; ++x) pixels[x] = value;
    });
}

void blendRects(SDL_Surface& surface, std::span<const SDL_Rect> rects, SDL_Color color) {
    const Blend blend(color);
    forEachRow(surface, rects, [&blend](std::uint32_t* pixels, int count) { blend.row(pixels, count); });
}

}  // namespace sv
