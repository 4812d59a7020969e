#pragma once
// Whether the window draws the coming frame: only when the frame would differ from the one on
// screen, or when the screen may no longer hold that one (the window was exposed or resized,
// the renderer lost its targets, an event came in). The game still runs every frame, so
// clips, fades and sequences keep their pace and a frame that moves is drawn as before; a
// frame that repeats the last costs the walk that summarises it, not drawing and presenting.
//
// Whatever the window draws besides the runtime's trees must call invalidate() when it
// changes, or it will not be seen until the trees change too.

#include "platform/render/FrameSummary.h"

namespace sv {

class RedrawPolicy {
public:
    // The next frame is drawn, whatever it shows.
    void invalidate() { stale_ = true; }
    // Cleared, to be filled with what the coming frame draws (SceneRenderer::summarise).
    FrameSummary& upcoming() {
        upcoming_.clear();
        return upcoming_;
    }
    // Whether the coming frame must be drawn; when it must, it counts as the one on screen.
    bool takeUpcoming();

private:
    FrameSummary onScreen_;
    FrameSummary upcoming_;
    bool stale_ = true;
};

}  // namespace sv
