#include "app/KeyboardNavigation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/KeyShortcut.h"

namespace sv {
namespace {

constexpr std::array<std::pair<NavKey, const char*>, 9> kKeyNames = {{
    {NavKey::Tab, "Tab"},
    {NavKey::ShiftTab, "Shift+Tab"},
    {NavKey::Enter, "Enter"},
    {NavKey::ShiftEnter, "Shift+Enter"},
    {NavKey::Space, "Space"},
    {NavKey::Left, "Left"},
    {NavKey::Right, "Right"},
    {NavKey::Escape, "Escape"},
    {NavKey::Menu, "Menu"},
}};

// The top-level object (a child of its tree's root) that holds `o`.
const SceneObject* topLevelOf(const SceneObject* o) {
    while (o && o->parent() && o->parent()->parent()) o = o->parent();
    return o;
}

bool isWithin(const SceneObject& inner, const SceneObject* outer) {
    for (const SceneObject* o = &inner; o; o = o->parent())
        if (o == outer) return true;
    return false;
}

// Rows a few pixels apart still read as one row.
constexpr float kSameRow = 1.0f;

int tapsOf(const Component& control, bool twice) {
    int taps = 1;
    if (twice)
        for (const auto& e : control.tapEvents()) taps = std::max(taps, e.taps);
    return taps;
}

}  // namespace

std::optional<NavKey> navKeyNamed(std::string_view name) {
    for (const auto& [key, keyName] : kKeyNames)
        if (name == keyName) return key;
    return std::nullopt;
}

const char* navKeyName(NavKey key) {
    for (const auto& [k, keyName] : kKeyNames)
        if (k == key) return keyName;
    return "";
}

std::vector<TappableControl> focusOrder(const Runtime& runtime) {
    std::vector<TappableControl> controls = tappableControls(runtime);
    const SceneObject* overlay = topLevelOf(runtime.hitTest({kCanvasWidth / 2, kCanvasHeight / 2}).blocker);
    auto inOverlay = [&](const TappableControl& t) { return overlay && isWithin(t.control->object(), overlay); };
    std::stable_sort(controls.begin(), controls.end(), [&](const TappableControl& a, const TappableControl& b) {
        if (inOverlay(a) != inOverlay(b)) return inOverlay(a);
        if (std::abs(a.rect.y - b.rect.y) >= kSameRow) return a.rect.y < b.rect.y;
        return a.rect.x < b.rect.x;
    });
    return controls;
}

KeyboardNavigation::Outcome KeyboardNavigation::press(NavKey key, Runtime& runtime) {
    switch (key) {
        case NavKey::Tab: return moveFocus(runtime, true);
        case NavKey::ShiftTab: return moveFocus(runtime, false);
        case NavKey::Enter:
        case NavKey::Space: return tapFocused(runtime, false);
        case NavKey::ShiftEnter: return tapFocused(runtime, true);
        case NavKey::Left: return tapShortcut(runtime, "Left");
        case NavKey::Right: return tapShortcut(runtime, "Right");
        case NavKey::Escape: {
            const Outcome closed = tapShortcut(runtime, "Escape");
            return closed == Outcome::Nothing ? tapShortcut(runtime, "Menu") : closed;
        }
        case NavKey::Menu: return tapShortcut(runtime, "Menu");
    }
    return Outcome::Nothing;
}

KeyboardNavigation::Outcome KeyboardNavigation::moveFocus(const Runtime& runtime, bool forward) {
    const std::vector<TappableControl> order = focusOrder(runtime);
    if (order.empty()) return Outcome::Nothing;
    const Component* current = focus_.get();
    const auto at = std::find_if(order.begin(), order.end(), [&](const TappableControl& t) { return t.control == current; });
    std::size_t next = forward ? 0 : order.size() - 1;
    if (at != order.end()) {
        const std::size_t i = static_cast<std::size_t>(at - order.begin());
        next = forward ? (i + 1) % order.size() : (i + order.size() - 1) % order.size();
    }
    focus_ = WeakRef<Component>(*order[next].control);
    ringShown_ = true;
    return Outcome::Moved;
}

KeyboardNavigation::Outcome KeyboardNavigation::tapFocused(Runtime& runtime, bool twice) {
    const auto control = focused(runtime);
    if (!control) return Outcome::Nothing;
    for (int i = tapsOf(*control->control, twice); i > 0; --i) runtime.queueTap(control->rect.centre());
    return Outcome::Tapped;
}

KeyboardNavigation::Outcome KeyboardNavigation::tapShortcut(Runtime& runtime, std::string_view key) {
    const std::vector<TappableControl> controls = tappableControls(runtime);
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        const KeyShortcut* shortcut = it->control->object().get<KeyShortcut>();
        if (!shortcut || !shortcut->is(key)) continue;
        runtime.queueTap(it->rect.centre());
        return Outcome::Tapped;
    }
    return Outcome::Nothing;
}

void KeyboardNavigation::tappedAt(Vec2 point, const Runtime& runtime) {
    ringShown_ = false;
    Component* control = runtime.hitTest(point).control;
    focus_ = control ? WeakRef<Component>(*control) : WeakRef<Component>();
}

std::optional<TappableControl> KeyboardNavigation::focused(const Runtime& runtime) const {
    Component* current = focus_.get();
    return current ? tappableNow(*current, runtime) : std::nullopt;
}

}  // namespace sv
