#pragma once
// The controls a tap can reach now: effectively visible, interactable, and topmost at their
// centre. The scene's first, in tree order, then the service overlays' (ads, consent), so
// the list runs in drawing order and the last one is the topmost.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"

namespace sv {

class Component;
class Runtime;

struct TappableControl {
    std::string name;
    std::string path;
    std::vector<std::string> handlers;
    ScreenRect rect;
    Component* control;
};

std::vector<TappableControl> tappableControls(const Runtime& runtime);
// One control, where a tap can reach it now.
std::optional<TappableControl> tappableNow(Component& control, const Runtime& runtime);
// What a tap at the point reaches now: the path of its control's object, or "nothing".
std::string tapReaches(const Runtime& runtime, Vec2 point);

// What the driver's `press HANDLER` taps: the topmost control tappable now whose tap calls
// HANDLER ("Pushtoroom2" or "GameManager.Pushtoroom2"), and how many taps that binding takes
// (2 for a double tap).
struct PressTarget {
    TappableControl control;
    int taps = 1;
};
std::optional<PressTarget> controlCalling(const Runtime& runtime, std::string_view handler);

}  // namespace sv
