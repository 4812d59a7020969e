#pragma once
// Building blocks of the services' overlays (house ads, the consent form): coloured panels,
// labels and buttons made of the engine's Image, Text and Button, placed like content (centre
// offset from the parent's centre, y up). Overlay objects get no lifecycle calls; a button
// here calls a runtime listener whose name the driver's `tappable` reports ("ads.close").

#include <functional>
#include <string>

#include "platform/core/Geometry.h"

namespace sv {

class Button;
class SceneObject;
class Text;

struct Box {
    Vec2 pos;
    Vec2 size;
};

// A filled rectangle that takes taps, so nothing under it is reached.
SceneObject& addPanel(SceneObject& parent, std::string name, Box box, Color color);

struct LabelStyle {
    float fontSize = 48;
    Color color{1, 1, 1, 1};
    bool bold = false;
};
// A text that leaves taps to what lies under it.
Text& addLabel(SceneObject& parent, std::string name, Box box, std::string text, LabelStyle style);

// A coloured button with a centred label; `handlerName` names the listener for the driver.
SceneObject& addButton(SceneObject& parent, std::string name, Box box, Color color, std::string label, LabelStyle style,
                       std::string handlerName, std::function<void()> onTap);

}  // namespace sv
