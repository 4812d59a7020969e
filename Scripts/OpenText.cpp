#include "Scripts/OpenText.h"

namespace game {

OpenText::OpenText() : FrameFade(1.0f) {}

}  // namespace game
