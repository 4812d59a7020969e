/*
 * Hit-tests the point under the pointer and swaps between two system cursors that the object owns
 * from construction to destruction. Either may be null, so each use checks first.
 */
#include "app/PointerCursor.h"

#include "platform/core/Component.h"
#include "platform/core/Runtime.h"

namespace sv {

PointerCursor::PointerCursor()
    : arrow_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW)), hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)) {}

PointerCursor::~PointerCursor() {
    if (hand_) SDL_FreeCursor(hand_);
    if (arrow_) SDL_FreeCursor(arrow_);
}

void PointerCursor::pointAt(const Runtime& runtime, std::optional<Vec2> reference) {
    bool over = false;
    if (reference) {
        const Hit hit = runtime.hitTest(*reference);
        over = hit.control && hit.control->interactable();
    }
    // Asking SDL too, not just overControl_, puts the right cursor back when another was set in
    // between.
    if (over == overControl_ && SDL_GetCursor() == (over ? hand_ : arrow_)) return;
    overControl_ = over;
    if (SDL_Cursor* cursor = over ? hand_ : arrow_) SDL_SetCursor(cursor);
}

}  // namespace sv
