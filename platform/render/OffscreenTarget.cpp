/*
 * Draws into a memory surface through a software renderer and gives the result back as single
 * pixels, the whole surface or a PNG. Each of these ways out flushes the renderer first, because
 * SDL queues drawing commands and the surface lacks them until then.
 */
#include "platform/render/OffscreenTarget.h"

#include <SDL2/SDL_image.h>

#include <stdexcept>

#include "platform/core/SharedLibrary.h"

namespace sv {
namespace {

// Only screenshots write PNGs, so SDL_image is loaded when one is taken.
struct ImageLibrary {
    // Comes before the function, since members are initialised in declaration order.
    SharedLibrary library{"libSDL2_image-2.0.so.0"};
    SV_LIBRARY_FUNCTION(library, IMG_SavePNG);
};

// "" when written, else why not.
std::string writePng(SDL_Surface& surface, const std::string& path) {
    try {
        const ImageLibrary image;
        // IMG_GetError is SDL's own SDL_GetError under another name, so it needs nothing from the
        // loaded library.
        return image.IMG_SavePNG(&surface, path.c_str()) == 0 ? "" : IMG_GetError();
    } catch (const std::runtime_error& missing) {
        return missing.what();
    }
}

}  // namespace

OffscreenTarget::OffscreenTarget(int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)) {
    if (!surface_) throw std::runtime_error(std::string("cannot create an off-screen surface: ") + SDL_GetError());
    // The renderer draws on the surface without owning it; declared after surface_, it is
    // destroyed first.
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_) throw std::runtime_error(std::string("cannot create a software renderer: ") + SDL_GetError());
}

const SDL_Surface& OffscreenTarget::surface() const {
    SDL_RenderFlush(renderer_.get());
    return *surface_;
}

Color OffscreenTarget::pixel(int x, int y) const {
    const SDL_Surface& s = surface();
    // Outside the surface the answer is transparent black.
    if (x < 0 || y < 0 || x >= s.w || y >= s.h) return {0, 0, 0, 0};
    // The pitch counts bytes, so the row is found in bytes before x indexes 32-bit pixels.
    const auto* row = static_cast<const Uint8*>(s.pixels) + y * s.pitch;
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], s.format, &r, &g, &b, &a);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

void OffscreenTarget::savePng(const std::string& path) const {
    SDL_RenderFlush(renderer_.get());
    if (const std::string failure = writePng(*surface_, path); !failure.empty())
        throw std::runtime_error("cannot write " + path + ": " + failure);
}

}  // namespace sv
