/*
 * Answers what a tap would do now by asking the runtime's own hit test. tappableNow() judges a
 * single control, tappableControls() applies it to every component of the scene and the overlays,
 * and controlCalling() searches that list from its end for a handler's name. The results hold
 * plain pointers to controls, so they describe this moment and should not be kept across changes
 * to the trees.
 */
#include "app/TappableControls.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

namespace sv {
namespace {

// Accepts the whole bound name, the part after its first colon, or the part after the first dot of
// that: "Door:GameManager.Pushtoroom2" matches itself, "GameManager.Pushtoroom2" and
// "Pushtoroom2".
bool handlerMatches(const std::string& bound, std::string_view wanted) {
    if (bound == wanted) return true;
    const auto colon = bound.find(':');
    const std::string_view call = colon == std::string::npos ? std::string_view(bound) : std::string_view(bound).substr(colon + 1);
    if (call == wanted) return true;
    const auto dot = call.find('.');
    return dot != std::string_view::npos && call.substr(dot + 1) == wanted;
}

}  // namespace

std::optional<TappableControl> tappableNow(Component& control, const Runtime& runtime) {
    SceneObject& o = control.object();
    // The root of a tree has no parent and is never listed, even if it handles taps.
    if (!o.parent() || !o.activeInHierarchy() || !control.handlesTap() || !control.interactable()) return std::nullopt;
    const ScreenRect rect = o.screenRect();
    // A control covered at its centre is left out, even where its edges could still be tapped.
    if (runtime.hitTest(rect.centre()).control != &control) return std::nullopt;
    TappableControl t{o.name(), o.path(), {}, rect, &control};
    for (const auto& e : control.tapEvents())
        for (auto& n : e.event->names()) t.handlers.push_back(std::move(n));
    return t;
}

std::vector<TappableControl> tappableControls(const Runtime& runtime) {
    std::vector<TappableControl> out;
    auto collect = [&](SceneObject& root) {
        forEachInTree(root, [&](SceneObject& o) {
            if (!o.activeInHierarchy()) return;
            for (const auto& c : o.components())
                if (auto t = tappableNow(*c, runtime)) out.push_back(std::move(*t));
        });
    };
    // Between scenes there may be none; the overlays are listed all the same.
    if (runtime.scene()) collect(runtime.scene()->root());
    for (Scene* overlay : runtime.overlays()) collect(overlay->root());
    return out;
}

std::optional<PressTarget> controlCalling(const Runtime& runtime, std::string_view handler) {
    const auto controls = tappableControls(runtime);
    // The topmost control wins where several call the handler (the last one drawn).
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        for (const auto& e : it->control->tapEvents()) {
            const auto names = e.event->names();
            // The tap count belongs to the binding that matched, as one control may bind several
            // handlers with different counts.
            if (std::any_of(names.begin(), names.end(), [&](const std::string& n) { return handlerMatches(n, handler); }))
                return PressTarget{*it, e.taps};
        }
    }
    return std::nullopt;
}

std::string tapReaches(const Runtime& runtime, Vec2 point) {
    const Hit hit = runtime.hitTest(point);
    // Reports whatever control the hit test returns, without the further checks of tappableNow().
    return hit.control ? hit.control->object().path() : "nothing";
}

}  // namespace sv
