#pragma once
// A button that also reports a double tap: two taps less than doubleClickTime apart raise
// OnDoubleClick. Every tap still raises the button's own click, so the first tap of a double
// tap does the single-tap action and the second does it again before OnDoubleClick.

#include <limits>

#include "Scripts/Common.h"

namespace game {

class DoubleClickButton : public Button {
public:
    SV_FIELD(Number, doubleClickTime, 0.3f);
    SV_FIELD(EventField, OnDoubleClick);

    std::vector<TapEvent> tapEvents() const override;

protected:
    void onEnable() override;
    void onDisable() override;
    // Whether the latest tap raised OnDoubleClick.
    bool lastTapWasDouble() const { return lastTapWasDouble_; }

private:
    void DoubleClicked();
    bool lastTapWasDouble_ = false;

    // Game time of the last tap that did not complete a double tap; before the first tap, so
    // long ago that the first tap of a run is never taken for the second of a pair.
    float lastClickTime = -std::numeric_limits<float>::infinity();
    Event::ListenerId clickListener_ = 0;
};

}  // namespace game
