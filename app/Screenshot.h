#pragma once
// Screenshots: the current frame of a game drawn at reference size (1080 x 1920) off-screen.
// The target, the fonts and the painter (with its glyph cache) are made at the first shot
// and kept for the next ones, so a run that takes none never opens a font.

#include <functional>
#include <memory>
#include <string>

namespace sv {

class OffscreenTarget;
class Painter;
class Runtime;

class ScreenshotCamera {
public:
    ScreenshotCamera();
    ~ScreenshotCamera();
    ScreenshotCamera(const ScreenshotCamera&) = delete;
    ScreenshotCamera& operator=(const ScreenshotCamera&) = delete;

    // What the front end draws over the scene (the keyboard's focus ring).
    using Overlay = std::function<void(Painter&)>;

    // Draws what the runtime shows now; nothing advances. The target stays valid until the
    // next call. Throws FontError or std::runtime_error when drawing cannot be set up.
    const OffscreenTarget& draw(const Runtime& runtime, const Overlay& over = {});
    // Draws and writes a PNG; throws std::runtime_error naming the file when it cannot.
    void save(const Runtime& runtime, const std::string& file, const Overlay& over = {});

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace sv
