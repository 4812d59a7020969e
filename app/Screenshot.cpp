/*
 * Draws the runtime's frame into an off-screen target through its own painter, then lets the
 * caller's overlay paint on top. save() is draw() followed by writing the target out.
 */
#include "app/Screenshot.h"

#include "platform/render/Fonts.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/Painter.h"
#include "platform/render/SceneRenderer.h"

namespace sv {

// The order of members matters: painter is built from target and fonts, and renderer from painter.
struct ScreenshotCamera::Parts {
    Fonts fonts;
    OffscreenTarget target;
    Painter painter{target.paintTarget(), fonts};
    SceneRenderer renderer{painter};
};

ScreenshotCamera::ScreenshotCamera() = default;
ScreenshotCamera::~ScreenshotCamera() = default;

const OffscreenTarget& ScreenshotCamera::draw(const Runtime& runtime, const Overlay& over) {
    if (!parts_) parts_ = std::make_unique<Parts>();
    parts_->renderer.draw(runtime);
    if (over) over(parts_->painter);
    return parts_->target;
}

void ScreenshotCamera::save(const Runtime& runtime, const std::string& file, const Overlay& over) {
    draw(runtime, over).savePng(file);
}

}  // namespace sv
