#pragma once
// Draws the picture that `source`'s image draws now, checked every frame while this object is
// shown: a lock seen from across its room shows its wheels as they were last turned in its
// close-up, with no rule that turns them having to know of the room.

#include "platform/core/Field.h"
#include "platform/ui/Follower.h"

namespace sv {

class PictureMirror : public Follower {
public:
    SV_FIELD(ObjectRef, source);

    void follow() override;
};

}  // namespace sv
