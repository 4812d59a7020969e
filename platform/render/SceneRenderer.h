#pragma once
// Draws what the runtime shows through a Painter: the scene, then the service overlays (ads,
// consent) above it, each in tree order (a later sibling on top), and only what is
// effectively visible. Coordinates are the reference canvas; the painter's transform places
// the canvas in its output, and draw() clears the bars around it to the letterbox colour.
//
// What each component looks like:
//   Image   its sprite scaled to the object's rectangle, tinted by its colour (alpha fades
//           it); no sprite draws nothing.
//   Text    the text in the object's rectangle, wrapped to its width.
//   Slider  a track in backColor, filled from the left in fillColor up to its value.
//   Toggle  nothing of its own: its on state is its checkmark object, shown while on.
// An object whose control (button, toggle) is not interactable is drawn dimmed. The pressed
// control (platform/core/PressState.h) is drawn darkened with all below it, or shaded where
// it draws nothing itself (platform/ui/PressLook.h).
//
// A frame costs no rasterising once its texts and emoji are in the painter's cache.
// summarise() walks the trees as draw() does and notes what it would draw, at a small part of
// the cost of drawing, so a window can tell whether a frame would change what it shows.

#include "platform/core/Geometry.h"

namespace sv {

class FrameSummary;
class Painter;
class Runtime;
class SceneObject;

class SceneRenderer {
public:
    static constexpr Color kLetterbox{0.07f, 0.06f, 0.06f, 1};
    // Multiplies the colours of a control that is not interactable. Opaque on purpose: a
    // translucent tint would let each layer of a picture show the ones below it.
    static constexpr Color kDimmed{0.62f, 0.62f, 0.62f, 1};

    explicit SceneRenderer(Painter& painter, Color letterbox = kLetterbox) : painter_(painter), letterbox_(letterbox) {}

    // One whole frame: clear, scene, overlays.
    void draw(const Runtime& runtime);
    // Rasterises what draw() would rasterise now, the emoji on threads of their own (see
    // Painter::rasteriseAhead): for a first frame, where every text and emoji is new.
    void rasteriseAhead(const Runtime& runtime);
    // An object and everything below it, if it is active (its ancestors are not looked at).
    void drawTree(const SceneObject& object);
    // What draw() would draw now, item by item, into `out` (cleared first); without the
    // pressed control's look where `withPress` is false (what a tap's own effects changed).
    static void summarise(const Runtime& runtime, FrameSummary& out, bool withPress = true);

private:
    Painter& painter_;
    Color letterbox_;
};

}  // namespace sv
