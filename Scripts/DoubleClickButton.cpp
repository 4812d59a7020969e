#include "Scripts/DoubleClickButton.h"

namespace game {

std::vector<Component::TapEvent> DoubleClickButton::tapEvents() const {
    std::vector<TapEvent> events = Button::tapEvents();
    events.push_back({&OnDoubleClick, 2});
    return events;
}

void DoubleClickButton::onEnable() { clickListener_ = onClick.addListener([this] { DoubleClicked(); }); }

void DoubleClickButton::onDisable() {
    onClick.removeListener(clickListener_);
    clickListener_ = 0;
}

// A double tap leaves lastClickTime alone, so every further tap within doubleClickTime of
// the first raises OnDoubleClick again.
void DoubleClickButton::DoubleClicked() {
    const float t = time();
    lastTapWasDouble_ = t - lastClickTime < doubleClickTime;
    if (lastTapWasDouble_) {
        OnDoubleClick.invoke();
        return;
    }
    lastClickTime = t;
}

}  // namespace game
