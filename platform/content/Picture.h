#pragma once
// STUB until the picture model lands.
#include <string>
#include "platform/core/Geometry.h"
namespace sv {
struct Picture {
    std::string name;
    Vec2 size;
};
}  // namespace sv
