#pragma once
// What a pressed control looks like (see platform/core/PressState.h for which one is): it
// and everything below it darkened; a control that draws nothing of its own (a spot over a
// room's picture) gets a shade over its rectangle instead, so the press shows there too.

#include "platform/core/Geometry.h"

namespace sv {

class SceneObject;

struct PressLook {
    static constexpr Color kTint{0.74f, 0.74f, 0.74f, 1};
    static constexpr Color kShade{0.1f, 0.08f, 0.06f, 0.3f};
};

// Whether an object draws nothing, itself and below: a spot that only takes taps.
bool drawsNothing(const SceneObject& object);

}  // namespace sv
