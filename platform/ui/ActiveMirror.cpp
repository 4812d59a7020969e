#include "platform/ui/ActiveMirror.h"

#include "platform/core/SceneObject.h"

namespace sv {

// Only a change is written: an unchanged frame stays unchanged.
void ActiveMirror::follow() {
    const bool shown = source->activeSelf();
    if (target && target->activeSelf() != shown) target->setActive(shown);
    if (opposite && opposite->activeSelf() == shown) opposite->setActive(!shown);
}

}  // namespace sv
