#pragma once
// Plays named clips on its object: play("palmcircle") runs the clip once from its start;
// playing again restarts it. Clips advance once per frame, after the timed sequences; keys
// at 0 take effect in the frame of the play, and each object keeps its own state until the
// clip reaches its first key for it. A clip cut off, by another on the same object or by
// stop(), hides what it showed and shows nothing more (docs/engine.md, "Clips").

#include <string_view>

#include "platform/anim/Clip.h"
#include "platform/core/Component.h"
#include "platform/core/Field.h"

namespace sv {

class ClipAnimation : public Component {
public:
    // The clips this object can play, by clip-library name.
    SV_FIELD(ClipList, clips);

    // Returns false (and logs) when the clip is not one of this object's.
    bool play(std::string_view clip);
    // Cuts off the clip playing, if any: code that undoes what a clip brings stops it first,
    // so that the clip's later keys cannot bring it back.
    void stop();
    bool isPlaying() const { return playing_; }

private:
    void cut();

    unsigned generation_ = 0;
    double cutAt_ = 0;
    bool playing_ = false;
};

// Applies a clip to an object at a time into the clip (what a frame of playback does).
void applyClip(const Clip& clip, SceneObject& root, double at);

}  // namespace sv
