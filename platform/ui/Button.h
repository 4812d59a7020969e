#pragma once
// A tappable control. A tap raises onClick: first the handlers content binds, then the
// listeners code adds. A non-interactable button still takes the tap (nothing under it is
// reached) but raises nothing, and is drawn dimmed.

#include "platform/core/Component.h"
#include "platform/core/Field.h"

namespace sv {

class Button : public Component {
public:
    SV_FIELD(EventField, onClick);

    bool interactable() const override { return interactable_; }
    void setInteractable(bool value) { interactable_ = value; }

    bool blocksTaps() const override { return true; }
    bool handlesTap() const override { return true; }
    std::vector<TapEvent> tapEvents() const override { return {{&onClick, 1}}; }
    void onTap() override { onClick.invoke(); }

private:
    SV_FIELD_AS(Flag, interactable_, "interactable", true);
};

}  // namespace sv
