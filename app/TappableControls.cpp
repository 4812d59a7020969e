#include "app/TappableControls.h"

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

namespace sv {

std::optional<TappableControl> tappableNow(Component& control, const Runtime& runtime) {
    SceneObject& o = control.object();
    if (!o.parent() || !o.activeInHierarchy() || !control.handlesTap() || !control.interactable()) return std::nullopt;
    const ScreenRect rect = o.screenRect();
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
    if (runtime.scene()) collect(runtime.scene()->root());
    for (Scene* overlay : runtime.overlays()) collect(overlay->root());
    return out;
}

std::string tapReaches(const Runtime& runtime, Vec2 point) {
    const Hit hit = runtime.hitTest(point);
    return hit.control ? hit.control->object().path() : "nothing";
}

}  // namespace sv
