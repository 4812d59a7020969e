/*
 * Looks up a trigger's clip in the text list and plays it on the object's ClipAnimation.
 */
#include "platform/anim/AnimationTrigger.h"

#include "platform/anim/ClipAnimation.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace sv {

// The first matching entry wins: "open=lift" gives "lift" for "open", and a plain "open" gives
// itself. An empty result means no match, so "open=" counts as unknown too.
std::string AnimationTrigger::clipFor(std::string_view trigger) const {
    for (const std::string& entry : triggers.value()) {
        const auto eq = entry.find('=');
        if (std::string_view(entry).substr(0, eq) == trigger) return eq == std::string::npos ? entry : entry.substr(eq + 1);
    }
    return {};
}

// Checked at binding, so setTrigger() can use the ClipAnimation without a null test.
void AnimationTrigger::onBound() {
    if (!object().get<ClipAnimation>()) throw BindError("an animation trigger needs a clip animation on its object");
}

void AnimationTrigger::setTrigger(std::string_view trigger) {
    const std::string clip = clipFor(trigger);
    if (clip.empty()) {
        log().error("'" + object().path() + "' has no trigger \"" + std::string(trigger) + "\"");
        return;
    }
    object().get<ClipAnimation>()->play(clip);
}

}  // namespace sv
