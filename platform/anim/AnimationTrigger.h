#pragma once
// An animation state machine reduced to what the game needs: firing a named trigger plays
// the clip mapped to it on the object's ClipAnimation. Triggers are written "name" (plays
// the clip of the same name) or "name=clip".

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Field.h"

namespace sv {

class ClipAnimation;

class AnimationTrigger : public Component {
public:
    SV_FIELD(TextList, triggers);

    // Unknown triggers are logged and ignored.
    void setTrigger(std::string_view trigger);

    void onBound() override;

private:
    std::string clipFor(std::string_view trigger) const;
};

}  // namespace sv
