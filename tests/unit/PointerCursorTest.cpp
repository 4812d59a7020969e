// The desktop's pointer in a real window (Xvfb under `make test`): a pointing hand over what
// a tap reaches now, the arrow over scenery and off the canvas. Skipped where no display is set.

#include <gtest/gtest.h>

#include <cmath>

#include "app/TappableControls.h"
#include "app/WindowSession.h"
#include "platform/core/Component.h"
#include "tests/support/OnDisplay.h"
#include "tests/support/World.h"

namespace sv {
namespace {

class Pointer : public test::OnDisplay {
protected:
    std::unique_ptr<WindowSession> open() {
        Options o;
        o.saveDir = dir_.path() / "save";
        o.language = "en";
        o.ads = AdFill::Off;
        auto session = std::make_unique<WindowSession>(o, WindowConfig{});
        session->step();
        return session;
    }
    // The mouse moved to where `reference` shows, as SDL reports it. Handed straight to the
    // session: the display's own pointer events (other windows come and go under it) stay out.
    static void moveTo(WindowSession& s, Vec2 reference) {
        const Vec2 at = s.letterbox().toWindow(reference);
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(s.window());
        e.motion.x = static_cast<Sint32>(std::lround(at.x));
        e.motion.y = static_cast<Sint32>(std::lround(at.y));
        s.handle(e);
    }
    // A point of the canvas where a tap reaches no control: scenery.
    static std::optional<Vec2> scenery(WindowSession& s) {
        for (float y = 40; y < 1920; y += 80)
            for (float x = 40; x < 1080; x += 80)
                if (!s.game().runtime().hitTest({x, y}).control) return Vec2{x, y};
        return std::nullopt;
    }
    test::TempDir dir_;
};

TEST_F(Pointer, IsAHandOverWhatATapReachesAndTheArrowElsewhere) {
    auto s = open();
    std::optional<TappableControl> start;
    for (const TappableControl& c : tappableControls(s->game().runtime()))
        for (const std::string& h : c.handlers)
            if (h.ends_with(".PushStartButton")) start = c;
    ASSERT_TRUE(start);
    const std::optional<Vec2> plain = scenery(*s);
    ASSERT_TRUE(plain);

    moveTo(*s, start->rect.centre());
    EXPECT_TRUE(s->cursor().overControl());
    SDL_Cursor* const hand = SDL_GetCursor();
    moveTo(*s, *plain);
    EXPECT_FALSE(s->cursor().overControl());
    EXPECT_NE(SDL_GetCursor(), hand);
    moveTo(*s, start->rect.centre());
    EXPECT_EQ(SDL_GetCursor(), hand);

    SDL_Event leave{};
    leave.type = SDL_WINDOWEVENT;
    leave.window.windowID = SDL_GetWindowID(s->window());
    leave.window.event = SDL_WINDOWEVENT_LEAVE;
    s->handle(leave);
    EXPECT_FALSE(s->cursor().overControl()) << "off the window";
}

}  // namespace
}  // namespace sv
