/*
 * Registers a per-frame callback with the owner's scene that maps elapsed time to a linear blend
 * and returns true while time remains.
 */
#include "platform/anim/ValueTween.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/ui/Slider.h"

namespace sv {

void tweenValue(Component& owner, float from, float to, double duration, std::function<void(float)> apply) {
    const double startedAt = owner.scene().runtime().time();
    owner.scene().addAnimation([=, apply = std::move(apply)](double now) {
        // A zero or negative duration applies the target on the first call and avoids dividing by
        // zero.
        const double t = duration <= 0 ? 1.0 : std::clamp((now - startedAt) / duration, 0.0, 1.0);
        apply(from + (to - from) * static_cast<float>(t));
        return t < 1.0;
    });
}

void tweenSlider(Slider& slider, float to, double duration) {
    tweenValue(slider, slider.value(), to, duration, [&slider](float v) { slider.setValue(v); });
}

}  // namespace sv
