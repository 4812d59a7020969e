#include "platform/ads/OverlayParts.h"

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

}  // namespace

SceneObject& addPanel(SceneObject& parent, std::string name, Box box, Color color) {
    SceneObject& o = place(parent, std::move(name), box);
    o.add<Image>().color = color;
    return o;
}

Text& addLabel(SceneObject& parent, std::string name, Box box, std::string text, LabelStyle style) {
    Text& t = place(parent, std::move(name), box).add<Text>();
    t.text = std::move(text);
    t.fontSize = style.fontSize;
    t.color = style.color;
    t.bold = style.bold;
    return t;
}

SceneObject& addButton(SceneObject& parent, std::string name, Box box, Color color, std::string label, LabelStyle style,
                       std::string handlerName, std::function<void()> onTap) {
    SceneObject& o = addPanel(parent, std::move(name), box, color);
    o.add<Button>().onClick.addListener(std::move(onTap), std::move(handlerName));
    addLabel(o, "Label", {{0, 0}, box.size}, std::move(label), style);
    return o;
}

}  // namespace sv
