#pragma once
// The keyboard's focus, drawn over the scene: a dark ring with a light edge inside, so it
// shows on light walls and dark ones alike.

namespace sv {

class KeyboardNavigation;
class Painter;
class Runtime;

// Draws the ring around the focused control where the navigation shows one.
void drawFocusRing(Painter& painter, const KeyboardNavigation& keys, const Runtime& runtime);

}  // namespace sv
