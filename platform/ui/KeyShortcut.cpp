#include "platform/ui/KeyShortcut.h"

#include <array>
#include <string>

namespace sv {

void KeyShortcut::onBound() {
    static constexpr std::array<std::string_view, 4> kKeys = {"Escape", "Menu", "Left", "Right"};
    for (const std::string_view k : kKeys)
        if (is(k)) return;
    throw BindError("a key shortcut is Escape, Menu, Left or Right, not '" + key.value() + "'");
}

}  // namespace sv
