#pragma once
// A key that taps a control, as a desktop player expects of arrows and close buttons:
//
//   "keyShortcut": {"key": "Escape"}     // on a close button
//
// Keys: "Escape" (a close button: the topmost one shown closes what is on top), "Menu"
// (what opens the settings menu; Escape taps it when nothing is open to close), "Left" and
// "Right" (a view's arrows), "Back" (a view's way back to the one it was entered from). The
// front end decides which control a key or pad button reaches.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Field.h"

namespace sv {

class KeyShortcut : public Component {
public:
    SV_FIELD(TextField, key);

    void onBound() override;  // the key must be one of the five
    bool is(std::string_view name) const { return key.value() == name; }
};

}  // namespace sv
