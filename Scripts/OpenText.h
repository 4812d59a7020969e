#pragma once
// The opening's text: fades in over the first frame (alpha 0, then 1 and on).

#include "Scripts/FrameFade.h"

namespace game {

class OpenText : public FrameFade<Text> {
public:
    OpenText();
};

}  // namespace game
