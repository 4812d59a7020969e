/*
 * Walks an object and its children, stopping at the first picture or text that would be seen.
 */
#include "platform/ui/PressLook.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace sv {

bool drawsNothing(const SceneObject& object) {
    // An inactive object hides its whole subtree, so nothing below it is looked at.
    if (!object.activeSelf()) return true;
    for (const auto& component : object.components()) {
        if (const auto* image = dynamic_cast<const Image*>(component.get()))
            if (image->sprite.get() && image->color.value().a > 0.05f) return false;
        if (const auto* text = dynamic_cast<const Text*>(component.get()))
            if (!text->text.value().empty()) return false;
    }
    // True for an object without children, which ends the recursion.
    return std::all_of(object.children().begin(), object.children().end(),
                       [](const auto& child) { return drawsNothing(*child); });
}

}  // namespace sv
