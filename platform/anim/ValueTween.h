#pragma once
// Value tweens: a value driven from where it is to a target over a duration, linearly,
// once per frame after the timed sequences. The tween belongs to the scene of its owner
// and ends with it.

#include <functional>

namespace sv {

class Component;
class Slider;

void tweenValue(Component& owner, float from, float to, double duration, std::function<void(float)> apply);
// Drives a slider's value from its current value.
void tweenSlider(Slider& slider, float to, double duration);

}  // namespace sv
