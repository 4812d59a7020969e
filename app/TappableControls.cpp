#include "app/TappableControls.h"

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

namespace sv {

std::vector<TappableControl> tappableControls(const Runtime& runtime) {
    std::vector<TappableControl> out;
    auto collect = [&](SceneObject& root) {
        forEachInTree(root, [&](SceneObject& o) {
            if (!o.parent() || !o.activeInHierarchy()) return;
            for (const auto& c : o.components()) {
                if (!c->handlesTap() || !c->interactable()) continue;
                const ScreenRect rect = o.screenRect();
                if (runtime.hitTest(rect.centre()).control != c.get()) continue;
                TappableControl t{o.name(), o.path(), {}, rect, c.get()};
                for (const auto& e : c->tapEvents())
                    for (auto& n : e.event->names()) t.handlers.push_back(std::move(n));
                out.push_back(std::move(t));
            }
        });
    };
    if (runtime.scene()) collect(runtime.scene()->root());
    for (Scene* overlay : runtime.overlays()) collect(overlay->root());
    return out;
}

}  // namespace sv
