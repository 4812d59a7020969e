#pragma once
// What a close-up shows of the places it is seen from: each of `things` is one picture, drawn
// (itself or through a `use` shape) by the close-up and by every object of `seenIn` (the room
// view it zooms into, an item's bar icon, its pick-up, the place it is set down). The game
// draws nothing from it; the content's tests hold every close-up to it, so that a thing looks
// the same wherever it is seen.
//
//   {"use": "view", "name": "Roomslicer", …, "closeUpOf": {"seenIn": ["Roomkitchen"], "things": ["kitchen_slicer"]}}

#include "platform/core/Component.h"
#include "platform/core/Field.h"

namespace sv {

class CloseUpOf : public Component {
public:
    SV_FIELD(ObjectArray, seenIn);
    SV_FIELD(SpriteArray, things);
};

}  // namespace sv
