/*
 * Makes panels, labels and buttons as child objects of a given parent, and takes views down in two
 * steps. Panels and buttons share one path that places the object and adds a tinted image; a label
 * is placed the same way but gets a text instead. The parent owns what is made, and callers
 * receive references into its tree.
 */
#include "platform/ads/OverlayParts.h"

#include "platform/content/PictureLibrary.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace sv {

namespace {

SceneObject& place(SceneObject& parent, std::string name, Box box) {
    SceneObject& o = parent.addChild(std::move(name));
    o.setLocalPosition(box.pos);
    o.setSize(box.size);
    return o;
}

SceneObject& tinted(SceneObject& parent, std::string name, Box box, Color color, Sprite sprite) {
    SceneObject& o = place(parent, std::move(name), box);
    Image& image = o.add<Image>();
    image.sprite.assign(sprite);
    image.color = color;
    return o;
}

}  // namespace

// Filled by position: panel first, then button.
OverlaySprites findOverlaySprites(const PictureLibrary& pictures) {
    return {pictures.find("overlay_panel"), pictures.find("overlay_button")};
}

SceneObject& OverlayParts::panel(SceneObject& parent, std::string name, Box box, Color color) const {
    return tinted(parent, std::move(name), box, color, sprites_.panel);
}

Text& OverlayParts::label(SceneObject& parent, std::string name, Box box, std::string text, LabelStyle style) const {
    Text& t = place(parent, std::move(name), box).add<Text>();
    t.text = std::move(text);
    t.fontSize = style.fontSize;
    t.color = style.color;
    t.bold = style.bold;
    return t;
}

// Keeps a bare pointer, so until destroyAll() the view must stay alive under its parent and must
// not be retired again: a second entry would be followed after the first had destroyed the object.
void RetiredViews::retire(SceneObject& view) {
    view.setActive(false);
    views_.push_back(&view);
}

void RetiredViews::destroyAll() {
    for (SceneObject* view : views_) view->parent()->destroyChild(*view);
    // The pointers dangle from here on, so they are dropped before the next pass.
    views_.clear();
}

SceneObject& OverlayParts::button(SceneObject& parent, std::string name, Box box, ButtonSpec spec,
                                  std::function<void()> onTap) const {
    SceneObject& o = tinted(parent, std::move(name), box, spec.color, sprites_.button);
    o.add<Button>().onClick.addListener(std::move(onTap), std::move(spec.handlerName));
    // A child of the button at offset zero with the button's full size, so it moves and hides
    // together with it.
    label(o, "Label", {{0, 0}, box.size}, std::move(spec.label), spec.style);
    return o;
}

}  // namespace sv
