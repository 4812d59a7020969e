// The painter's own blending of text and emoji into its surface gives exactly the pixels SDL's
// software renderer gives for the same texture, colour and alpha modulation, over every kind
// of source pixel (clear, opaque, in between), on surfaces with and without alpha, at edges.

#include "platform/render/SurfaceFill.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/render/SdlHandles.h"

namespace sv {
namespace {

SurfacePtr randomSurface(int w, int h, Uint32 format, std::mt19937& rng) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format));
    auto* p = static_cast<std::uint32_t*>(s->pixels);
    for (int i = 0; i < w * h; ++i) {
        p[i] = rng();
        if (i % 5 == 0) p[i] |= 0xFF000000u;  // opaque
        if (i % 5 == 1) p[i] &= 0x00FFFFFFu;  // clear
    }
    return s;
}

std::vector<std::uint32_t> pixelsOf(const SDL_Surface& s) {
    const auto* p = static_cast<const std::uint32_t*>(s.pixels);
    return {p, p + s.w * s.h};
}

TEST(SurfaceBlend, GivesWhatSdlGivesForTheSameTexture) {
    const SDL_Color mods[] = {{255, 255, 255, 255}, {30, 200, 99, 255}, {255, 255, 255, 77}, {158, 158, 158, 250}, {0, 0, 0, 1}};
    const SDL_Point places[] = {{20, 25}, {-7, 3}, {250, 190}, {-400, 0}};
    std::mt19937 rng(7);
    for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888})
        for (const SDL_Color mod : mods)
            for (const SDL_Point at : places) {
                SCOPED_TRACE(std::string(SDL_GetPixelFormatName(format)) + " mod " + std::to_string(mod.r) + "," +
                             std::to_string(mod.g) + "," + std::to_string(mod.b) + "," + std::to_string(mod.a) + " at " +
                             std::to_string(at.x) + "," + std::to_string(at.y));
                const SurfacePtr image = randomSurface(61, 37, SDL_PIXELFORMAT_ARGB8888, rng);
                const SurfacePtr bySdl = randomSurface(280, 220, format, rng);
                const SurfacePtr ours(SDL_ConvertSurfaceFormat(bySdl.get(), format, 0));

                const RendererPtr renderer(SDL_CreateSoftwareRenderer(bySdl.get()));
                const TexturePtr texture(SDL_CreateTextureFromSurface(renderer.get(), image.get()));
                SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
                SDL_SetTextureColorMod(texture.get(), mod.r, mod.g, mod.b);
                SDL_SetTextureAlphaMod(texture.get(), mod.a);
                const SDL_Rect dst{at.x, at.y, image->w, image->h};
                SDL_RenderCopy(renderer.get(), texture.get(), nullptr, &dst);
                SDL_RenderFlush(renderer.get());

                blendImage(*ours, *image, at.x, at.y, mod);
                EXPECT_TRUE(pixelsOf(*ours) == pixelsOf(*bySdl));
            }
}

}  // namespace
}  // namespace sv
