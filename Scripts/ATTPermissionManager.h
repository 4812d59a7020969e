#pragma once
// A placeholder a scene may carry where a platform asks for tracking permission; this
// game asks for nothing, so it does nothing.

#include "Scripts/Common.h"

namespace game {

class ATTPermissionManager : public Behaviour {};

}  // namespace game
