#pragma once
// An off-screen drawing target: an ARGB surface (by default the reference canvas, 1080 x 1920)
// with SDL's software renderer on it. Screenshots, tests and benchmarks draw here; no video
// subsystem or display is needed.

#include <string>

#include "platform/core/Geometry.h"
#include "platform/render/Painter.h"
#include "platform/render/SdlHandles.h"

namespace sv {

class OffscreenTarget {
public:
    // Throws std::runtime_error when SDL cannot make the surface or renderer.
    explicit OffscreenTarget(int width = static_cast<int>(kCanvasWidth), int height = static_cast<int>(kCanvasHeight));

    SDL_Renderer* renderer() const { return renderer_.get(); }
    // For a Painter: the renderer with its surface, so translucent fills take the fast path.
    PaintTarget paintTarget() const { return {renderer_.get(), surface_.get()}; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }

    // Both finish the drawing queued on the renderer first.
    Color pixel(int x, int y) const;
    // Throws std::runtime_error naming the file when it cannot be written.
    void savePng(const std::string& path) const;
    // The surface itself, for callers that read the pixels in bulk.
    const SDL_Surface& surface() const;

private:
    SurfacePtr surface_;
    RendererPtr renderer_;
};

}  // namespace sv
