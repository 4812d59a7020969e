/*
 * One recursive walk over the scene and then the overlays decides what shows and hands it item by
 * item to a sink. Three sinks take the same calls: one plans the painter's frame, one paints it
 * and one notes it in a summary. Drawing a frame walks the trees twice, planning first, and needs
 * the runtime unchanged between the walks, since planned places are matched to painted items by
 * their order alone.
 */
#include "platform/render/SceneRenderer.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/FrameSummary.h"
#include "platform/render/Painter.h"
#include "platform/ui/Image.h"
#include "platform/ui/PressLook.h"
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

// The sinks' text() takes no tint, so it is multiplied into the colour here.
TextStyle styleOf(const Text& text, Color tint) {
    return {text.fontSize, text.color.value() * tint, text.horizontal(), text.vertical(), text.bold, true};
}

// A rounded bar: the ends are half circles as long as the bar is wider than it is high.
RectShape roundedBar(const ScreenRect& r, Color color) {
    return {r, std::min(r.w, r.h) / 2, {color, {}, {}, 0}};
}

// The shade over a pressed spot: its rectangle with round corners.
RectShape shadeOver(const ScreenRect& r, Color color) { return {r, std::min(r.w, r.h) / 5, {color, {}, {}, 0}}; }

// The one walk that drawing and summarising share, so the two cannot disagree. A sink takes
// picture(picture, box, tint), text(text, box, style), bar(box, colour) and shade(box, colour).
// `tint` is what is above the object gives it (a pressed control's darkening).
template <class Sink>
void visitObject(const SceneObject& object, Sink& sink, Color above) {
    if (object.components().empty()) return;
    const ScreenRect rect = object.screenRect();
    // Leaves out this object alone: visitTree goes on to its children, which may lie on the canvas
    // though it does not.
    if (!onCanvas(rect)) return;
    // The dimming is not handed on to the children, unlike the press tint, which visitTree passes
    // down.
    const Color tint = (dimmed(object) ? SceneRenderer::kDimmed : Color{}) * above;
    for (const auto& component : object.components()) {
        const Component* c = component.get();
        if (const auto* image = dynamic_cast<const Image*>(c)) {
            if (const Sprite sprite = image->sprite) sink.picture(*sprite, rect, image->color.value() * tint);
        } else if (const auto* text = dynamic_cast<const Text*>(c)) {
            sink.text(text->text.value(), rect, styleOf(*text, tint));
        } else if (const auto* slider = dynamic_cast<const Slider*>(c)) {
            sink.bar(rect, slider->backColor.value() * tint);
            // Clamped so that the filled part stays inside the track: 300 wide at 0.25 fills 75.
            const float filled = rect.w * std::clamp(slider->normalized(), 0.0f, 1.0f);
            if (filled > 0) sink.bar({rect.x, rect.y, filled, rect.h}, slider->fillColor.value() * tint);
        }
    }
}

template <class Sink>
void visitTree(const SceneObject& object, Sink& sink, const SceneObject* pressed, Color above = {}) {
    if (!object.activeSelf()) return;
    const bool isPressed = &object == pressed;
    const Color tint = isPressed ? above * PressLook::kTint : above;
    // A root has no parent and is not drawn itself, even when drawTree is given it; its children
    // are still walked.
    if (object.parent()) visitObject(object, sink, tint);
    for (const auto& child : object.children()) visitTree(*child, sink, pressed, tint);
    // Comes after the children, so that the shade lies over them.
    if (isPressed && drawsNothing(object) && onCanvas(object.screenRect())) sink.shade(object.screenRect(), PressLook::kShade);
}

template <class Sink>
void visitFrame(const Runtime& runtime, Sink& sink, bool withPress = true) {
    // With nothing pressed the pointer is null and equals no object's address, so nothing is
    // darkened or shaded.
    const SceneObject* pressed = withPress ? runtime.pressState().pressed(runtime.time()) : nullptr;
    if (const Scene* scene = runtime.scene()) visitTree(scene->root(), sink, pressed);
    for (const Scene* overlay : runtime.overlays()) visitTree(overlay->root(), sink, pressed);
}


struct PaintSink {
    Painter& painter;
    void picture(const Picture& p, const ScreenRect& box, Color tint) { painter.drawPicture(p, box, tint); }
    void text(std::string_view t, const ScreenRect& box, const TextStyle& style) { painter.drawText(t, box, style); }
    void bar(const ScreenRect& box, Color color) { painter.drawShape(roundedBar(box, color)); }
    void shade(const ScreenRect& box, Color color) { painter.drawShape(shadeOver(box, color)); }
};

// Each call must take as many places as the same call of PaintSink, or covers would be held
// against the wrong items. Only pictures can add covers here; the rest just count.
struct PlanSink {
    Painter& painter;
    void picture(const Picture& p, const ScreenRect& box, Color tint) { painter.planPicture(p, box, tint); }
    void text(std::string_view, const ScreenRect&, const TextStyle&) { painter.planPlace(); }
    void bar(const ScreenRect&, Color) { painter.planPlace(); }
    void shade(const ScreenRect&, Color) { painter.planPlace(); }
};

struct SummarySink {
    FrameSummary& summary;
    void picture(const Picture& p, const ScreenRect& box, Color tint) { summary.addPicture(p, box, tint); }
    void text(std::string_view t, const ScreenRect& box, const TextStyle& style) { summary.addText(t, box, style); }
    void bar(const ScreenRect& box, Color color) { summary.addBar(box, color); }
    void shade(const ScreenRect& box, Color color) { summary.addBar(box, color); }
};

}  // namespace

// Planned first, so that what a room's opaque rectangles paint over is painted only once.
void SceneRenderer::draw(const Runtime& runtime) {
    // Set before any text is laid out, since the painter keeps the layouts it has made.
    painter_.setPhraseBreaks(runtime.phraseBreaks());
    painter_.planFrame();
    PlanSink plan{painter_};
    visitFrame(runtime, plan);
    painter_.drawPlannedFrame();
    painter_.clear(letterbox_);
    PaintSink sink{painter_};
    visitFrame(runtime, sink);
    painter_.endFrame();
}

void SceneRenderer::rasteriseAhead(const Runtime& runtime) {
    painter_.setPhraseBreaks(runtime.phraseBreaks());
    // The painter calls this walk twice, so the runtime must stay as it is until both are done.
    painter_.rasteriseAhead([&] {
        PaintSink sink{painter_};
        visitFrame(runtime, sink);
    });
}

// Paints over what is already there: no plan, no clear, no pressed look, and the phrase breaks
// that were set last.
void SceneRenderer::drawTree(const SceneObject& object) {
    PaintSink sink{painter_};
    visitTree(object, sink, nullptr);
}

void SceneRenderer::summarise(const Runtime& runtime, FrameSummary& out, bool withPress) {
    out.clear();
    SummarySink sink{out};
    visitFrame(runtime, sink, withPress);
}

}  // namespace sv
