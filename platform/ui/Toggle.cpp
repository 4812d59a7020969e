/*
 * Keeps each toggle's flag and checkmark together and lets a group switch the others off. Changes
 * go through setQuietly, which raises nothing; setIsOn and turnedOn add the events. Toggles join
 * their group at binding, and the group keeps plain pointers to them.
 */
#include "platform/ui/Toggle.h"

#include "platform/core/SceneObject.h"

namespace sv {

void Toggle::setQuietly(bool on) {
    isOn_ = on;
    if (checkmark) checkmark->setActive(on);
}

void Toggle::setIsOn(bool on) {
    if (isOn_ == on) return;
    setQuietly(on);
    // The others go off and raise their events first, while this toggle already reads as on; its
    // own event comes last.
    if (on && group) group->turnedOn(*this);
    onValueChanged.invoke();
}

bool Toggle::handlesTap() const { return !isOn_ || !group || group->allowSwitchOff; }

void Toggle::onTap() {
    // The same condition as handlesTap, so a tap it declines changes nothing here either.
    if (!group || !isOn_ || group->allowSwitchOff) setIsOn(!isOn_);
}

void Toggle::onBound() {
    if (checkmark) checkmark->setActive(isOn_);
    if (group) group->join(*this);
}

void ToggleGroup::join(Toggle& toggle) {
    toggles_.push_back(&toggle);
    if (!toggle.isOn()) return;
    // While the scene is built: the last toggle authored on wins, and no handler runs.
    for (Toggle* other : toggles_)
        if (other != &toggle) other->setQuietly(false);
}

void ToggleGroup::turnedOn(Toggle& toggle) {
    for (Toggle* other : toggles_) {
        if (other == &toggle || !other->isOn()) continue;
        other->setQuietly(false);
        other->onValueChanged.invoke();
    }
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : toggles_)
        if (t->isOn()) on.push_back(t);
    return on;
}

void ToggleGroup::SetAllTogglesOff() {
    // Through setIsOn, so each toggle that was on raises its event and the rest stay silent.
    for (Toggle* t : toggles_) t->setIsOn(false);
}

}  // namespace sv
