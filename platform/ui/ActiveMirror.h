#pragma once
// Shows `target`, if given, exactly while `source` is active (by its own flag), and
// `opposite`, if given, exactly while it is not; checked every frame while this object is shown. A far view
// of a thing that changes in its close view (the tulip in the vase seen from across the
// room), or a close-up of a lock opened in the room under it, stays drawn as it is, without
// the rule that changes it having to know of the other view.

#include "platform/core/Field.h"
#include "platform/ui/Follower.h"

namespace sv {

class ActiveMirror : public Follower {
public:
    SV_FIELD(ObjectRef, source);
    SV_FIELD(ObjectRef, target, false, false);
    SV_FIELD(ObjectRef, opposite, false, false);

    void follow() override;
};

}  // namespace sv
