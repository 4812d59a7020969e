#include "platform/render/OffscreenTarget.h"

#include <SDL2/SDL_image.h>

#include <stdexcept>

namespace sv {

OffscreenTarget::OffscreenTarget(int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)) {
    if (!surface_) throw std::runtime_error(std::string("cannot create an off-screen surface: ") + SDL_GetError());
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_) throw std::runtime_error(std::string("cannot create a software renderer: ") + SDL_GetError());
}

const SDL_Surface& OffscreenTarget::surface() const {
    SDL_RenderFlush(renderer_.get());
    return *surface_;
}

Color OffscreenTarget::pixel(int x, int y) const {
    const SDL_Surface& s = surface();
    if (x < 0 || y < 0 || x >= s.w || y >= s.h) return {0, 0, 0, 0};
    const auto* row = static_cast<const Uint8*>(s.pixels) + y * s.pitch;
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], s.format, &r, &g, &b, &a);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

void OffscreenTarget::savePng(const std::string& path) const {
    SDL_RenderFlush(renderer_.get());
    if (IMG_SavePNG(surface_.get(), path.c_str()) != 0)
        throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
}

}  // namespace sv
