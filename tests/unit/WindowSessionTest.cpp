// The window on a real display (Xvfb under `make test`): taps through the letterbox at
// several window sizes, focus reports, and closing. Skipped where no display is set.

#include "app/WindowSession.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "tests/support/OnDisplay.h"
#include "tests/support/WindowClick.h"
#include "tests/support/World.h"
#include "platform/content/ContentError.h"
#include "platform/content/Picture.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/save/SaveStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

namespace sv {
namespace {

using test::TempDir;

class WindowSessionTest : public test::OnDisplay {
protected:
    void SetUp() override {
        OnDisplay::SetUp();
        if (IsSkipped()) return;
        SDL_AddEventWatch(countEvent, &events_);
    }
    void TearDown() override { SDL_DelEventWatch(countEvent, &events_); }

    std::unique_ptr<WindowSession> open(int width, int height) {
        Options options;
        options.scene = "Demo";
        options.saveDir = saveDir();
        auto session = std::make_unique<WindowSession>(options, WindowConfig{width, height, {}, {}, {}});
        session->step();
        return session;
    }
    std::filesystem::path saveDir() const { return dir_.path() / "save"; }

    static SceneObject& object(WindowSession& s, const char* name) { return *s.game().runtime().scene()->find(name); }

    static void click(WindowSession& s, Vec2 reference) { test::clickAt(s, reference); }
    static void clickOn(WindowSession& s, const char* name) { click(s, object(s, name).screenRect().centre()); }

    static SDL_Event windowEvent(WindowSession& s, SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(s.window());
        e.window.event = static_cast<Uint8>(id);
        return e;
    }

    static std::string dialPicture(WindowSession& s) { return object(s, "dial").get<Image>()->sprite.get()->name; }

    // The window's pixels as the renderer holds them.
    static std::vector<Uint32> pixels(WindowSession& s) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(SDL_GetRenderer(s.window()), &w, &h);
        std::vector<Uint32> out(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        SDL_RenderReadPixels(SDL_GetRenderer(s.window()), nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), w * 4);
        return out;
    }
    // One step: whether it drew, and whether an event (the pointer's moves aside) came in.
    struct Step {
        bool drew;
        bool heardEvent;
    };
    Step stepOnce(WindowSession& s) {
        const int events = events_;
        const std::uint64_t drawn = s.framesDrawn();
        s.step();
        return {s.framesDrawn() != drawn, events_ != events};
    }
    static int countShown(void* counter, SDL_Event* e) {
        if (e->type == SDL_WINDOWEVENT && e->window.event == SDL_WINDOWEVENT_SHOWN) ++*static_cast<int*>(counter);
        return 0;
    }
    static int countEvent(void* counter, SDL_Event* e) {
        if (e->type != SDL_MOUSEMOTION) ++*static_cast<int*>(counter);
        return 0;
    }

    // Steps until a frame is not drawn (at most `limit`); answers how many were drawn.
    static int drawnUntilStill(WindowSession& s, int limit = 600) {
        int drawn = 0;
        for (int i = 0; i < limit; ++i) {
            const std::uint64_t before = s.framesDrawn();
            s.step();
            if (s.framesDrawn() == before) return drawn;
            ++drawn;
        }
        return drawn;
    }

    TempDir dir_;
    int events_ = 0;
};

struct Size {
    int width, height;
};

TEST_F(WindowSessionTest, TapsReachTheIntendedControlsAtEveryWindowSize) {
    for (const Size size : {Size{540, 960}, Size{800, 800}, Size{1280, 720}}) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        const auto session = open(size.width, size.height);
        ASSERT_EQ(dialPicture(*session), "demo_dial_0");
        clickOn(*session, "dial");
        EXPECT_EQ(dialPicture(*session), "demo_dial_1");
        clickOn(*session, "lemon");
        EXPECT_TRUE(object(*session, "lemon").get<Toggle>()->isOn());
        EXPECT_FALSE(object(*session, "key").get<Toggle>()->isOn());
        // Just outside the dial's edge: the wall, which takes no tap.
        const ScreenRect dial = object(*session, "dial").screenRect();
        click(*session, {dial.x - 8, dial.y + dial.h / 2});
        EXPECT_EQ(dialPicture(*session), "demo_dial_1");
    }
}

// A finger lifting taps once; the mouse event SDL makes of the same touch does not tap again.
TEST_F(WindowSessionTest, ProgramsOpenedLaterSeeTheEnvironmentTheGameWasStartedWith) {
    if (std::getenv("XCOMPOSEFILE")) GTEST_SKIP() << "XCOMPOSEFILE is set here";
    auto session = open(540, 960);
    EXPECT_EQ(std::getenv("XCOMPOSEFILE"), nullptr);
}

TEST_F(WindowSessionTest, ATouchTapsOnce) {
    const auto session = open(800, 800);
    const Vec2 at = session->letterbox().toWindow(object(*session, "dial").screenRect().centre());
    int w = 0, h = 0;
    SDL_GetWindowSize(session->window(), &w, &h);
    SDL_Event finger{};
    finger.type = SDL_FINGERUP;
    finger.tfinger.windowID = SDL_GetWindowID(session->window());
    finger.tfinger.x = at.x / static_cast<float>(w);
    finger.tfinger.y = at.y / static_cast<float>(h);
    SDL_PushEvent(&finger);
    SDL_Event mouse{};
    mouse.type = SDL_MOUSEBUTTONUP;
    mouse.button.windowID = finger.tfinger.windowID;
    mouse.button.which = SDL_TOUCH_MOUSEID;
    mouse.button.button = SDL_BUTTON_LEFT;
    mouse.button.x = static_cast<Sint32>(std::lround(at.x));
    mouse.button.y = static_cast<Sint32>(std::lround(at.y));
    SDL_PushEvent(&mouse);
    session->step();
    EXPECT_EQ(dialPicture(*session), "demo_dial_1");
}

TEST_F(WindowSessionTest, TapsFollowTheCanvasWhenTheWindowIsResized) {
    const auto session = open(540, 960);
    SDL_SetWindowSize(session->window(), 1280, 720);
    for (int i = 0; i < 50 && session->letterbox().output.offset.x == 0; ++i) session->step();
    ASSERT_GT(session->letterbox().output.offset.x, 100) << "the window never became landscape";
    clickOn(*session, "dial");
    EXPECT_EQ(dialPicture(*session), "demo_dial_1");
}

// The device hears what the window's focus events mean (FocusTracker has the rules). The
// events are handed over directly: the display sends focus events of its own as other
// windows come and go, and those must not come between them.
TEST_F(WindowSessionTest, FocusEventsReachTheDevice) {
    const auto session = open(540, 960);
    std::vector<AppState> heard;
    session->game().device().addStateListener([&](AppState state) { heard.push_back(state); });
    const auto feed = [&](SDL_WindowEventID id) { session->handle(windowEvent(*session, id)); };
    feed(SDL_WINDOWEVENT_FOCUS_GAINED);  // whatever the display said before
    feed(SDL_WINDOWEVENT_RESTORED);
    heard.clear();
    for (const SDL_WindowEventID id : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_MINIMIZED,
                                       SDL_WINDOWEVENT_RESTORED})
        feed(id);
    EXPECT_EQ(heard, (std::vector{AppState::Background, AppState::Foreground, AppState::Background, AppState::Foreground}));
}

// Closing ends the session at once, and a flag recorded by a tap just before is on disk.
TEST_F(WindowSessionTest, ClosingTheWindowEndsTheSessionWithItsFlagsSaved) {
    for (const bool byQuitEvent : {true, false}) {
        SCOPED_TRACE(byQuitEvent ? "SDL_QUIT" : "window close");
        auto session = open(540, 960);
        clickOn(*session, "dial");
        clickOn(*session, "dial");  // the last picture records the door's flag
        ASSERT_TRUE(session->game().save().has("Gotdemodoor"));
        if (byQuitEvent) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        } else {
            SDL_Event close = windowEvent(*session, SDL_WINDOWEVENT_CLOSE);
            SDL_PushEvent(&close);
        }
        const std::uint64_t shown = session->framesShown();
        EXPECT_FALSE(session->step());
        EXPECT_EQ(session->framesShown(), shown);
        session.reset();
        Log log;
        EXPECT_TRUE(SaveStore(saveDir(), log).has("Gotdemodoor"));
        std::filesystem::remove_all(saveDir());
    }
}

// The fonts open beside SDL's video, and a font that cannot be opened still stops the start
// with a message naming it.
TEST_F(WindowSessionTest, AFontThatCannotBeOpenedStopsTheStartSayingWhich) {
    Options options;
    options.scene = "Demo";
    options.saveDir = saveDir();
    FontFiles fonts = FontFiles::locate();
    fonts.bold = "/nonexistent/NotoSansCJK-Bold.ttc";
    try {
        const WindowSession session(options, WindowConfig{540, 960, {}, {}, fonts});
        FAIL() << "the session started";
    } catch (const FontError& e) {
        EXPECT_NE(std::string(e.what()).find("cannot open font /nonexistent/NotoSansCJK-Bold.ttc"), std::string::npos) << e.what();
    }
}

// The window is made while the content is read but shown only once the game has started:
// content that cannot start shows no window at all.
TEST_F(WindowSessionTest, ContentThatCannotStartShowsNoWindow) {
    const std::filesystem::path content = dir_.path() / "content";
    std::filesystem::copy(SV_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    Options options;
    options.scene = "Demo";
    options.saveDir = saveDir();
    options.contentDir = content;
    int shown = 0;
    SDL_AddEventWatch(countShown, &shown);
    { const WindowSession session(options, WindowConfig{540, 960, {}, {}, {}}); }
    EXPECT_EQ(shown, 1) << "a window that opens is shown once";
    std::ofstream(content / "Demo" / "scene.json") << "{ broken";
    EXPECT_THROW(WindowSession(options, WindowConfig{540, 960, {}, {}, {}}), ContentError);
    EXPECT_EQ(shown, 1);
    SDL_DelEventWatch(countShown, &shown);
}

// A still scene is drawn once and then left on screen: the game runs on, and a frame is drawn
// again only when an event came in (the display sends some of its own as windows come and go).
TEST_F(WindowSessionTest, AStillSceneIsDrawnOnce) {
    const auto session = open(540, 960);
    const std::uint64_t shown = session->framesShown();
    int drawnWithoutEvent = 0;
    for (int i = 0; i < 20; ++i) {
        const Step step = stepOnce(*session);
        drawnWithoutEvent += step.drew && !step.heardEvent;
    }
    EXPECT_EQ(session->framesShown(), shown + 20);
    EXPECT_EQ(drawnWithoutEvent, 0);
}

// A tap that turns the dial is drawn in its frame, and what stays on screen afterwards is
// exactly what drawing the frame anew gives.
TEST_F(WindowSessionTest, AChangeIsDrawnAndStaysAsAFullDrawWouldShowIt) {
    const auto session = open(540, 960);
    drawnUntilStill(*session);
    const std::uint64_t drawn = session->framesDrawn();
    clickOn(*session, "dial");
    EXPECT_GT(session->framesDrawn(), drawn);
    drawnUntilStill(*session);
    const std::vector<Uint32> kept = pixels(*session);
    session->handle(windowEvent(*session, SDL_WINDOWEVENT_EXPOSED));
    EXPECT_TRUE(stepOnce(*session).drew) << "an exposed window is drawn again";
    EXPECT_TRUE(pixels(*session) == kept) << "the frame kept on screen differs from a fresh one";
}

// A clip is drawn in every frame while it moves (at the window's full rate), and the pointer
// passing over the window draws nothing.
TEST_F(WindowSessionTest, AClipIsDrawnInEveryFrameItMoves) {
    const auto session = open(540, 960);
    drawnUntilStill(*session);
    clickOn(*session, "toybox");
    EXPECT_GT(drawnUntilStill(*session), 20);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = SDL_GetWindowID(session->window());
    session->handle(motion);
    const Step step = stepOnce(*session);
    EXPECT_FALSE(step.drew && !step.heardEvent);
}

}  // namespace
}  // namespace sv
