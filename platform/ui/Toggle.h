#pragma once
// A toggle: an on/off control. Its checkmark object is shown while it is on, which is how
// the on state is drawn. In a ToggleGroup, turning one toggle on turns every other toggle
// of the group off (whether or not they are visible), and a tap never turns an on toggle
// off. Where content authors several toggles of a group on, the last one stays on and no
// change event is raised while the scene is built.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Field.h"

namespace sv {

class ToggleGroup;

class Toggle : public Component {
public:
    SV_FIELD(Link<ToggleGroup>, group);
    SV_FIELD(ObjectLink, checkmark);
    SV_FIELD(EventField, onValueChanged);

    bool isOn() const { return isOn_; }
    // Changing the state raises onValueChanged.
    void setIsOn(bool on);

    bool interactable() const override { return interactable_; }
    void setInteractable(bool value) { interactable_ = value; }
    bool blocksTaps() const override { return true; }
    // The toggle on in a group that keeps one on is what is shown: a tap has nothing to do there.
    bool handlesTap() const override;
    std::vector<TapEvent> tapEvents() const override { return {{&onValueChanged, 1}}; }
    void onTap() override;
    void onBound() override;

private:
    friend class ToggleGroup;
    void setQuietly(bool on);

    SV_FIELD_AS(Flag, isOn_, "isOn", false);
    SV_FIELD_AS(Flag, interactable_, "interactable", true);
};

class ToggleGroup : public Component {
public:
    SV_FIELD(Flag, allowSwitchOff, false);

    const std::vector<Toggle*>& toggles() const { return toggles_; }
    // The toggles that are on (at most one once any toggle has been turned on).
    std::vector<Toggle*> activeToggles() const;
    // Turns every toggle of the group off, whatever allowSwitchOff says (a tap on a toggle
    // obeys it; this is the group's own clear).
    void SetAllTogglesOff();

private:
    friend class Toggle;
    void join(Toggle& toggle);
    void turnedOn(Toggle& toggle);

    std::vector<Toggle*> toggles_;
};

}  // namespace sv
