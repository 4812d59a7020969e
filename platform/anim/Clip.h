#pragma once
// A clip: named keyframe tracks over time. Each track drives one property of the animated
// object or of an object below it (by relative path): its active flag and sprite step from
// key to key, its position and its image colour move linearly between keys.

#include <string>
#include <vector>

#include "platform/core/Field.h"
#include "platform/core/Geometry.h"

namespace sv {

struct ClipKey {
    double time = 0;
    bool active = false;
    Vec2 position;
    Color color;
    Sprite sprite = nullptr;
};

struct ClipTrack {
    enum class Property { Active, Position, Color, Sprite };
    std::string target;  // "" for the animated object itself
    Property property = Property::Active;
    std::vector<ClipKey> keys;  // sorted by time
};

struct Clip {
    std::string name;
    double length = 0;  // the time of the last key
    std::vector<ClipTrack> tracks;
};

}  // namespace sv
