#include "platform/ui/PictureMirror.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

namespace sv {

// Only a change is written: an unchanged frame stays unchanged.
void PictureMirror::follow() {
    const Image* from = source->get<Image>();
    Image* to = object().get<Image>();
    if (from && to && to->sprite.get() != from->sprite.get()) to->sprite.assign(from->sprite.get());
}

}  // namespace sv
