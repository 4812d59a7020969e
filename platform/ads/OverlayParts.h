#pragma once
// Building blocks of the services' overlays (house ads, the consent form): coloured panels,
// labels and buttons made of the engine's Image, Text and Button, placed like content (centre
// offset from the parent's centre, y up). Overlay objects get no lifecycle calls; a button
// here calls a runtime listener whose name the driver's `tappable` reports ("ads.close").

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Field.h"
#include "platform/core/Geometry.h"

namespace sv {

class PictureLibrary;
class SceneObject;
class Text;

struct Box {
    Vec2 pos;
    Vec2 size;
};

struct LabelStyle {
    float fontSize = 48;
    Color color{1, 1, 1, 1};
    bool bold = false;
};

struct ButtonSpec {
    Color color;
    std::string label;
    LabelStyle style;
    std::string handlerName;  // what the driver reports for the button's listener
};

// The white pictures the parts are drawn with, tinted by each part's colour: "overlay_panel"
// and "overlay_button" of the picture library. Where content has none (test fixtures) the
// parts draw nothing but work all the same.
struct OverlaySprites {
    Sprite panel = nullptr;
    Sprite button = nullptr;
};
OverlaySprites findOverlaySprites(const PictureLibrary& pictures);

class OverlayParts {
public:
    explicit OverlayParts(OverlaySprites sprites = {}) : sprites_(sprites) {}

    // A filled rectangle that takes taps, so nothing under it is reached.
    SceneObject& panel(SceneObject& parent, std::string name, Box box, Color color) const;
    // A text that leaves taps to what lies under it.
    Text& label(SceneObject& parent, std::string name, Box box, std::string text, LabelStyle style) const;
    // A rounded, coloured button with a centred label.
    SceneObject& button(SceneObject& parent, std::string name, Box box, ButtonSpec spec, std::function<void()> onTap) const;

private:
    OverlaySprites sprites_;
};

// Views that come down from inside a tap on one of their own buttons: hidden at once and
// destroyed by destroyAll() in the service's next pump, once no tap is being handled.
class RetiredViews {
public:
    void retire(SceneObject& view);
    void destroyAll();

private:
    std::vector<SceneObject*> views_;
};

}  // namespace sv
