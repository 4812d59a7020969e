#pragma once
// What every behaviour class of the game uses: the engine's components and fields. The game
// lives in its own namespace and takes the engine's names into it.

#include "platform/anim/AnimationTrigger.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Component.h"
#include "platform/core/Field.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Services.h"
#include "platform/save/SaveStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SoundCue.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace game {
using namespace sv;
}  // namespace game
