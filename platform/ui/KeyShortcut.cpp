/*
 * Checks at binding that the key is exactly one of five names, case included, and raises BindError
 * for anything else.
 */
#include "platform/ui/KeyShortcut.h"

#include <array>
#include <string>

namespace sv {

void KeyShortcut::onBound() {
    static constexpr std::array<std::string_view, 5> kKeys = {"Escape", "Menu", "Left", "Right", "Back"};
    for (const std::string_view k : kKeys)
        if (is(k)) return;
    throw BindError("a key shortcut is Escape, Menu, Left, Right or Back, not '" + key.value() + "'");
}

}  // namespace sv
