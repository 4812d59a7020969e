#include "Scripts/Endfade.h"

namespace game {

Endfade::Endfade() : FrameFade(0.005f) {}

}  // namespace game
