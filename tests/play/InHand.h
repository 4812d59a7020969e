#pragma once
// Whether an item of the bar is in hand already: its frame is shown, so a player takes it by
// using it, not by tapping it again (which opens its close-up).

#include <string>

#include "app/TappableControls.h"

#include "Scripts/ItemButton.h"
#include "app/Driver.h"
#include "app/TappableControls.h"

namespace sv::play {

// By the name of the item's object in the bar ("lighter_item", "donutitem").
inline bool inHand(Driver& driver, const std::string& icon) {
    const auto* button = driver.object(icon).get<game::ItemButton>();
    return button && button->selection->isOn();
}

// By the handler its tap calls ("Lighteritem"), where the bar shows it.
inline bool handlerInHand(Driver& driver, const std::string& selectHandler) {
    for (const TappableControl& control : driver.tappable())
        for (const std::string& handler : control.handlers)
            if (handler.ends_with("." + selectHandler)) return inHand(driver, control.control->object().name());
    return false;
}

// Taps the item unless it is in hand already.
inline void takeInHand(Driver& driver, const std::string& icon) {
    if (!inHand(driver, icon)) driver.tap(icon);
}

}  // namespace sv::play
