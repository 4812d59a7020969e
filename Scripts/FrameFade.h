#pragma once
// A fade-in counted in frames: every frame the target's colour keeps the red, green and blue
// it had at start and takes an alpha that grows by a fixed step, from 0 in the first frame.
// Halving the frame rate doubles the fade. The opening text and the ending picture use it.

#include <algorithm>

#include "Scripts/Common.h"
#include "Scripts/RequireComponent.h"

namespace game {

template <class Target>
class FrameFade : public Behaviour {
public:
    void onBound() override { requireComponent<Target>(object(), "component to fade"); }

protected:
    explicit FrameFade(float step) : speed(step) {}

    void onStart() override {
        const Color authored = target().color;
        red = authored.r;
        green = authored.g;
        blue = authored.b;
    }

    void onUpdate() override {
        if (orikaesi) return;
        // The alpha grows without bound; what reaches the colour stays in its range, so
        // translucent parts of a picture keep their translucency once it is opaque.
        target().color = Color{red, green, blue, std::min(alfa, 1.0f)};
        alfa += speed;
    }
    bool wantsUpdate() const override { return true; }

    // Ends the fade one second after it is started; the game starts it nowhere.
    Task StopFade() {
        co_await wait(1.0);
        orikaesi = true;
    }

private:
    Target& target() const { return *object().template get<Target>(); }

    float alfa = 0;
    float speed;
    float red = 0;
    float green = 0;
    float blue = 0;
    bool orikaesi = false;
};

}  // namespace game
