#pragma once
// Draws the picture that `source`'s image draws now, checked every frame while this object is
// shown: a lock seen from across its room shows its wheels as they were last turned in its
// close-up, with no rule that turns them having to know of the room.

#include "platform/core/Component.h"
#include "platform/core/Field.h"

namespace sv {

class PictureMirror : public Component {
public:
    SV_FIELD(ObjectRef, source);

    void follow();

protected:
    void onStart() override { follow(); }
    void onEnable() override { follow(); }
    void onUpdate() override { follow(); }
    bool wantsUpdate() const override { return true; }
};

}  // namespace sv
