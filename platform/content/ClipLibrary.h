#pragma once
// The clip library: clips/*.json, each {"clips": {"name": {"tracks": [ … ]}}}.
// A track names its target (a path below the animated object, "" for itself) and one
// property with its keys, [time, value] pairs in rising time:
//
//   {"target": "ball", "active":   [[0, false], [0.5, true]]}
//   {"target": "",     "position": [[0, [0, 0]], [1.0, [0, 120]]]}
//   {"target": "glow", "color":    [[0, "#ffffff00"], [0.4, "#ffffffff"]]}
//   {"target": "",     "sprite":   [[0, "hand_1"], [0.2, "hand_2"]]}

#include <map>
#include <string>
#include <string_view>

#include "platform/anim/Clip.h"
#include "platform/content/JsonFile.h"

namespace sv {

class PictureLibrary;

class ClipLibrary {
public:
    // One parsed file; `file` names it in messages.
    void load(const Json& root, const std::string& file, const PictureLibrary& pictures);
    const Clip* find(std::string_view name) const;

private:
    std::map<std::string, Clip, std::less<>> clips_;
};

}  // namespace sv
