#pragma once
// A component that keeps its object in step with another: at its start, whenever it is shown
// again and every frame while shown, so no rule that changes the other has to know of it.

#include "platform/core/Component.h"

namespace sv {

class Follower : public Component {
public:
    virtual void follow() = 0;

protected:
    void onStart() override { follow(); }
    void onEnable() override { follow(); }
    void onUpdate() override { follow(); }
    bool wantsUpdate() const override { return true; }
};

}  // namespace sv
