#pragma once
// Which control is being pressed: the one a pointer holds down, else the one a tap reached
// less than kFlashSeconds ago. The renderer draws it pressed (platform/ui/PressLook.h), so
// that every tap on a control is answered on screen at once, whatever its handler does. A
// control that is not interactable is never pressed: it stays dimmed.

#include "platform/core/Component.h"

namespace sv {

class PressState {
public:
    static constexpr double kFlashSeconds = 0.15;

    // A pointer went down on `control` (nullptr: on none).
    void hold(Component* control);
    void release() { held_ = {}; }
    // A tap reached `control` at game time `now`.
    void tapped(Component& control, double now);
    // The object of the pressed control at game time `now`, if any.
    const SceneObject* pressed(double now) const;

private:
    WeakRef<Component> held_;
    WeakRef<Component> flashed_;
    double flashedAt_ = 0;
};

}  // namespace sv
