#pragma once
// What a player can see of a picture now: the objects on screen that draw it (through their
// image or a `use` in it) where it shows, that is where hiding the object changes the frame.
// A clue lying under something opaque is drawn but not seen.

#include <set>
#include <string>
#include <vector>

#include "app/Driver.h"

namespace sv::play {

// The names of the objects showing any of `pictures` (sprite names) in the frame as drawn now.
std::vector<std::string> objectsShowing(Driver& driver, const std::set<std::string>& pictures);

}  // namespace sv::play
