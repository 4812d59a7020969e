#pragma once
// The ending picture: fades in by 0.005 of alpha per frame while its object is shown, fully
// opaque after 200 frames.

#include "Scripts/FrameFade.h"

namespace game {

class Endfade : public FrameFade<Image> {
public:
    Endfade();
};

}  // namespace game
