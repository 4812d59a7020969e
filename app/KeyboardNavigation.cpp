/*
 * Turns a key or pad button into either a focus move or taps queued on the runtime at the centre
 * of a control. Each move or tap asks the runtime afresh what can be tapped, so what lasts between
 * presses is only the weakly held focus, the last focus point and the ring flag. Moves pick from
 * the sorted focusOrder and end in focusOn, which sets all three together; shortcuts search the
 * unsorted list from its back. A real tap comes in through tappedAt, which takes the focus along
 * but hides the ring.
 */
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
    // For root > Room > Door, Door climbs to Room and stops there, since Room's parent has no
    // parent. A null stays null.
    return o;
}

// An object counts as within itself. A null outer matches nothing, because the loop ends before o
// is null.
bool isWithin(const SceneObject& inner, const SceneObject* outer) {
    for (const SceneObject* o = &inner; o; o = o->parent())
        if (o == outer) return true;
    return false;
}

// Rows a few pixels apart still read as one row.
constexpr float kSameRow = 1.0f;

// Gives nothing when the focused control is gone (null) or is not in the list now; both moveFocus
// overloads then choose a starting place instead of stepping from the old one.
std::optional<std::size_t> placeOf(const std::vector<TappableControl>& order, const Component* control) {
    const auto at = std::find_if(order.begin(), order.end(), [&](const TappableControl& t) { return t.control == control; });
    if (at == order.end()) return std::nullopt;
    return static_cast<std::size_t>(at - order.begin());
}

// With twice set, the count is the largest any of the control's tap events asks for, so events of
// 1 and 2 taps give 2. A control with single-tap events alone still gets one tap.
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
    // When nothing blocks the centre, overlay is null, inOverlay is false for each control and
    // position alone decides the order.
    const SceneObject* overlay = topLevelOf(runtime.hitTest({kCanvasWidth / 2, kCanvasHeight / 2}).blocker);
    auto inOverlay = [&](const TappableControl& t) { return overlay && isWithin(t.control->object(), overlay); };
    std::stable_sort(controls.begin(), controls.end(), [&](const TappableControl& a, const TappableControl& b) {
        // If just one of the two is in the overlay it goes first, wherever it lies on the screen.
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
        case NavKey::Escape: return tapShortcut(runtime, "Escape", "Menu");
        case NavKey::Menu: return tapShortcut(runtime, "Menu");
    }
    // Each NavKey returns from the switch; this is reached only by a value outside the enum.
    return Outcome::Nothing;
}

KeyboardNavigation::Outcome KeyboardNavigation::press(PadButton button, Runtime& runtime) {
    switch (button) {
        // With nothing focused, A brings the ring back instead of doing nothing unseen.
        case PadButton::A: return focused(runtime) ? tapFocused(runtime, false) : moveFocus(runtime, Direction::Down);
        case PadButton::B: return tapShortcut(runtime, "Escape", "Back");
        case PadButton::Start: return tapShortcut(runtime, "Menu");
        case PadButton::Up: return moveFocus(runtime, Direction::Up);
        case PadButton::Down: return moveFocus(runtime, Direction::Down);
        case PadButton::Left: return moveFocus(runtime, Direction::Left);
        case PadButton::Right: return moveFocus(runtime, Direction::Right);
        case PadButton::LeftShoulder: return tapShortcut(runtime, "Left");
        case PadButton::RightShoulder: return tapShortcut(runtime, "Right");
    }
    return Outcome::Nothing;
}

void KeyboardNavigation::focusOn(const TappableControl& control) {
    focus_ = WeakRef<Component>(*control.control);
    // Kept apart from the weak reference, so a d-pad press still has a place to resume from once
    // the control itself is gone.
    lastFocus_ = control.rect.centre();
    ringShown_ = true;
}

KeyboardNavigation::Outcome KeyboardNavigation::moveFocus(const Runtime& runtime, bool forward) {
    const std::vector<TappableControl> order = focusOrder(runtime);
    if (order.empty()) return Outcome::Nothing;
    const std::size_t n = order.size();
    const auto at = placeOf(order, focus_.get());
    // Steps wrap round: with 4 controls, forward from 3 gives 0, and back from 0 gives (0 + 4 - 1)
    // % 4 = 3. Adding n before subtracting keeps the unsigned index from going below zero. With no
    // place in the list, Tab starts at the first control and Shift+Tab at the last.
    const std::size_t next = at ? (forward ? (*at + 1) % n : (*at + n - 1) % n) : (forward ? 0 : n - 1);
    focusOn(order[next]);
    return Outcome::Moved;
}

KeyboardNavigation::Outcome KeyboardNavigation::moveFocus(const Runtime& runtime, Direction direction) {
    const std::vector<TappableControl> order = focusOrder(runtime);
    if (order.empty()) return Outcome::Nothing;
    std::vector<ScreenRect> rects;
    // The rects keep the order's indices, so the index worked out from them below picks the
    // matching control.
    for (const TappableControl& t : order) rects.push_back(t.rect);
    const auto at = placeOf(order, focus_.get());
    focusOn(order[at ? moveToward(rects, *at, direction) : resumeFocus(rects, lastFocus_)]);
    return Outcome::Moved;
}

KeyboardNavigation::Outcome KeyboardNavigation::tapFocused(Runtime& runtime, bool twice) {
    // Goes through focused, not focus_ itself, so a control that a tap cannot reach now is left
    // alone.
    const auto control = focused(runtime);
    if (!control) return Outcome::Nothing;
    for (int i = tapsOf(*control->control, twice); i > 0; --i) runtime.queueTap(control->rect.centre());
    return Outcome::Tapped;
}

KeyboardNavigation::Outcome KeyboardNavigation::tapShortcut(Runtime& runtime, std::string_view key, std::string_view otherwise) {
    const Outcome first = tapShortcut(runtime, key);
    // The second shortcut is tried only when no control has the first, so one press taps one
    // control at most.
    return first == Outcome::Nothing ? tapShortcut(runtime, otherwise) : first;
}

KeyboardNavigation::Outcome KeyboardNavigation::tapShortcut(Runtime& runtime, std::string_view key) {
    const std::vector<TappableControl> controls = tappableControls(runtime);
    // The topmost controls stand last in this list, so walking it backwards lets an overlay's
    // control win over one with the same shortcut beneath it.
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
    // A tap that reaches no control clears the focus but leaves lastFocus_ alone, so the d-pad can
    // still resume near the earlier place.
    focus_ = control ? WeakRef<Component>(*control) : WeakRef<Component>();
    if (control) lastFocus_ = point;
}

// Nothing is cleared here: a control that is covered for a while answers as focused again once a
// tap can reach it, unless the focus has moved meanwhile.
std::optional<TappableControl> KeyboardNavigation::focused(const Runtime& runtime) const {
    Component* current = focus_.get();
    return current ? tappableNow(*current, runtime) : std::nullopt;
}

}  // namespace sv
