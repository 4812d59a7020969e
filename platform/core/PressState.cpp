/*
 * Keeps weak references to the control a pointer holds and to the last one tapped; a held control
 * takes precedence over the flash of a tap.
 */
#include "platform/core/PressState.h"

namespace sv {

void PressState::hold(Component* control) {
    // A null or non-interactable control also clears the earlier hold.
    held_ = control && control->interactable() ? WeakRef<Component>(*control) : WeakRef<Component>();
}

void PressState::tapped(Component& control, double now) {
    if (!control.interactable()) return;
    flashed_ = WeakRef<Component>(control);
    flashedAt_ = now;
}

const SceneObject* PressState::pressed(double now) const {
    if (const Component* held = held_.get()) return &held->object();
    const Component* flashed = flashed_.get();
    // At exactly kFlashSeconds after the tap the flash is over.
    if (!flashed || now - flashedAt_ >= kFlashSeconds) return nullptr;
    return &flashed->object();
}

}  // namespace sv
