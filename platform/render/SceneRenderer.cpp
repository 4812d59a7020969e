#include "platform/render/SceneRenderer.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Painter.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace sv {
namespace {

bool onCanvas(const ScreenRect& r) {
    return r.w > 0 && r.h > 0 && r.x < kCanvasWidth && r.y < kCanvasHeight && r.x + r.w > 0 && r.y + r.h > 0;
}

bool dimmed(const SceneObject& object) {
    return std::any_of(object.components().begin(), object.components().end(),
                       [](const auto& c) { return c->handlesTap() && !c->interactable(); });
}

TextStyle styleOf(const Text& text, Color tint) {
    return {text.fontSize, text.color.value() * tint, text.horizontal(), text.vertical(), text.bold, true};
}

// A rounded bar: the ends are half circles as long as the bar is wider than it is high.
RectShape bar(const ScreenRect& r, Color color) {
    return {r, std::min(r.w, r.h) / 2, {color, {}, {}, 0}};
}

}  // namespace

void SceneRenderer::draw(const Runtime& runtime) {
    painter_.clear(letterbox_);
    if (const Scene* scene = runtime.scene()) drawTree(scene->root());
    for (const Scene* overlay : runtime.overlays()) drawTree(overlay->root());
}

void SceneRenderer::drawTree(const SceneObject& object) {
    if (!object.activeSelf()) return;
    if (object.parent()) drawObject(object);
    for (const auto& child : object.children()) drawTree(*child);
}

void SceneRenderer::drawObject(const SceneObject& object) {
    if (object.components().empty()) return;
    const ScreenRect rect = object.screenRect();
    if (!onCanvas(rect)) return;
    const Color tint = dimmed(object) ? kDimmed : Color{};
    for (const auto& component : object.components()) {
        const Component* c = component.get();
        if (const auto* image = dynamic_cast<const Image*>(c)) {
            if (const Sprite sprite = image->sprite) painter_.drawPicture(*sprite, rect, image->color.value() * tint);
        } else if (const auto* text = dynamic_cast<const Text*>(c)) {
            painter_.drawText(text->text.value(), rect, styleOf(*text, tint));
        } else if (const auto* slider = dynamic_cast<const Slider*>(c)) {
            painter_.drawShape(bar(rect, slider->backColor.value() * tint));
            const float filled = rect.w * std::clamp(slider->normalized(), 0.0f, 1.0f);
            if (filled > 0) painter_.drawShape(bar({rect.x, rect.y, filled, rect.h}, slider->fillColor.value() * tint));
        }
    }
}

}  // namespace sv
