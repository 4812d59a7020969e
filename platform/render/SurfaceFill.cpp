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

namespace {

// x / 255 rounded down, exact for every 16-bit x.
inline std::uint32_t div255(std::uint32_t x) { return (x * 0x8081u) >> 23; }

// Without colour or alpha modulation SDL's blend keeps the pixel where the source is clear,
// copies it where opaque, and otherwise adds (s * a >> 8) and (d * (255 - a) >> 8) channel
// by channel, alpha counting the source as 255.
inline std::uint32_t blendPlain(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    const auto channel = [&](int shift, std::uint32_t sc) { return ((sc * a) >> 8) + ((((d >> shift) & 255) * (255 - a)) >> 8); };
    return (channel(24, 255) << 24) | (channel(16, (s >> 16) & 255) << 16) | (channel(8, (s >> 8) & 255) << 8) | channel(0, s & 255);
}

// With modulation each source channel is first scaled by its modulation (255 leaves it),
// then by the source alpha, and added to the destination scaled by the alpha left over.
// A surface without alpha gets 0 in its spare byte, as SDL writes it.
inline std::uint32_t blendModulated(std::uint32_t s, std::uint32_t d, SDL_Color m, bool dstAlpha) {
    const std::uint32_t sa = div255((s >> 24) * m.a);
    const std::uint32_t k = 255 - sa;
    const auto channel = [&](int shift, std::uint32_t mod) {
        const std::uint32_t sc = div255(div255(((s >> shift) & 255) * mod) * sa);
        return sc + div255(k * ((d >> shift) & 255));
    };
    const std::uint32_t a = dstAlpha ? sa + div255(k * (d >> 24)) : 0;
    return (a << 24) | (channel(16, m.r) << 16) | (channel(8, m.g) << 8) | channel(0, m.b);
}

#ifdef __SSE2__
inline __m128i div255(__m128i x) { return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(short(0x8081))), 7); }
// Each pixel's alpha in all four of its 16-bit lanes.
inline __m128i alphaLanes(__m128i px) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px, 0xFF), 0xFF); }

// Two pixels in 16-bit lanes at a time; as blendPlain.
inline __m128i blendPlain2(__m128i s, __m128i d) {
    const __m128i a = alphaLanes(s);
    const __m128i k = _mm_sub_epi16(_mm_set1_epi16(255), a);
    const __m128i sFull = _mm_or_si128(s, _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255));  // alpha counts as 255
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(sFull, a), 8), _mm_srli_epi16(_mm_mullo_epi16(d, k), 8));
}

// Two pixels; as blendModulated (the spare byte fixed up by the caller).
inline __m128i blendModulated2(__m128i s, __m128i d, __m128i mod) {
    const __m128i m = div255(_mm_mullo_epi16(s, mod));
    const __m128i a = alphaLanes(m);
    const __m128i alphaAsIs = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
    const __m128i premultiplied = _mm_or_si128(_mm_andnot_si128(alphaAsIs, div255(_mm_mullo_epi16(m, a))), _mm_and_si128(alphaAsIs, m));
    const __m128i k = _mm_sub_epi16(_mm_set1_epi16(255), a);
    return _mm_add_epi16(premultiplied, div255(_mm_mullo_epi16(d, k)));
}
#endif

}  // namespace

void blendImage(SDL_Surface& surface, const SDL_Surface& image, int x, int y, SDL_Color mod) {
    const SDL_Rect& clip = surface.clip_rect;
    // In 64 bits, so an image far off the surface cannot overflow; the results lie in the clip.
    const auto x0 = static_cast<int>(std::max<std::int64_t>(x, clip.x));
    const auto x1 = static_cast<int>(std::min<std::int64_t>(std::int64_t{x} + image.w, clip.x + clip.w));
    const auto y0 = static_cast<int>(std::max<std::int64_t>(y, clip.y));
    const auto y1 = static_cast<int>(std::min<std::int64_t>(std::int64_t{y} + image.h, clip.y + clip.h));
    if (x0 >= x1 || y0 >= y1) return;
    const bool modulated = mod.r != 255 || mod.g != 255 || mod.b != 255 || mod.a != 255;
    const bool dstAlpha = surface.format->Amask != 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i modWide = _mm_setr_epi16(mod.b, mod.g, mod.r, mod.a, mod.b, mod.g, mod.r, mod.a);
    const __m128i spare = _mm_set1_epi32(dstAlpha ? -1 : 0x00FFFFFF);
    const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xFF000000u));
#endif
    for (int row = y0; row < y1; ++row) {
        auto* dst = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(surface.pixels) + row * surface.pitch) + x0;
        const auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(image.pixels) + (row - y) * image.pitch) + (x0 - x);
        const int count = x1 - x0;
        int i = 0;
#ifdef __SSE2__
        for (; i + 4 <= count; i += 4) {
            const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
            __m128i out;
            if (modulated) {
                const __m128i lo = blendModulated2(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), modWide);
                const __m128i hi = blendModulated2(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), modWide);
                out = _mm_and_si128(_mm_packus_epi16(lo, hi), spare);
            } else {
                const __m128i lo = blendPlain2(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
                const __m128i hi = blendPlain2(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
                const __m128i a = _mm_and_si128(s, alphaBits);
                const __m128i clear = _mm_cmpeq_epi32(a, zero);
                const __m128i opaque = _mm_cmpeq_epi32(a, alphaBits);
                const __m128i blended = _mm_andnot_si128(_mm_or_si128(clear, opaque), _mm_packus_epi16(lo, hi));
                out = _mm_or_si128(blended, _mm_or_si128(_mm_and_si128(clear, d), _mm_and_si128(opaque, s)));
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), out);
        }
#endif
        for (; i < count; ++i) dst[i] = modulated ? blendModulated(src[i], dst[i], mod, dstAlpha) : blendPlain(src[i], dst[i]);
    }
}

}  // namespace sv
