#pragma once
// The game in a window, one frame at a time. The window is resizable and starts portrait;
// the 1080 x 1920 canvas is scaled to fit its drawable (high-DPI aware) and letterboxed.
//
// Input: a tap is the left mouse button's release, or a finger lifting, on the canvas (as a
// phone's button acts when the finger lifts); on a letterbox bar it is ignored. Keys and
// gamepads (Gamepads, plugged in or out at any time) play through DesktopControls. The mouse
// pointer is a hand over what a tap would reach (PointerCursor).
// Focus: losing focus or being minimised reports AppState::Background once, regaining
// focus while shown reports Foreground once.
// Closing the window ends the session, and so do SIGINT and SIGTERM (SDL turns them into
// the same quit event) and SIGHUP (HangUpWatch), so the loop ends, the game keeps where the player left it
// (Game::keepSession) and everything is destroyed in order.
// Drawing: SDL's software renderer unless SDL_RENDER_DRIVER names another; presenting asks
// for vsync, and FramePacer holds frames to about 60 a second where vsync does not work.
// A frame that would show what is already on screen is neither drawn nor presented
// (RedrawPolicy decides), so a still scene costs next to nothing.
// Game time is the real clock since the session began.

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app/DesktopControls.h"
#include "app/FocusTracker.h"
#include "app/FramePacer.h"
#include "app/Gamepads.h"
#include "app/HangUpWatch.h"
#include "app/Game.h"
#include "app/Letterbox.h"
#include "app/PointerCursor.h"
#include "app/Options.h"
#include "app/RedrawPolicy.h"
#include "platform/render/Fonts.h"

namespace sv {

class Painter;

// There is no display to open a window on; the message says so in one line.
class NoDisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowConfig {
    int width = 540;
    int height = 960;
    AudioBackendFactory audio;  // none: silent, plays are only recorded
    DesktopSettings desktop;    // the window's placement file, the voice
    std::optional<FontFiles> fonts;  // none: the ones the system has
};

class WindowSession {
public:
    // Looks for a display, starts the game (SDL's video, the window, still hidden, and the
    // fonts start while its content is read), then shows the window (so bad content shows
    // none). Throws NoDisplayError without a display, std::runtime_error when SDL fails,
    // and whatever Game throws for bad content.
    WindowSession(const Options& options, const WindowConfig& config);
    ~WindowSession();
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;

    // Handles waiting events, runs one frame and presents it where it changed what the window
    // shows, then paces. Answers false, without running a frame, once the window is closed or
    // the process was asked to quit.
    bool step();
    // One event, as step() handles each waiting one (tests feed events this way to keep
    // the display's own events out of their sequence).
    void handle(const SDL_Event& event);

    Game& game() { return *game_; }
    // What draws the frames; made anew whenever the output's size changes.
    Painter& painter();
    SDL_Window* window() const { return window_.get(); }
    const Letterbox& letterbox() const { return letterbox_; }
    const DesktopControls& desktop() const { return *desktop_; }
    const PointerCursor& cursor() const { return *cursor_; }
    const Gamepads& gamepads() const { return *pads_; }
    // Frames run, each on screen for its moment; and those of them that were drawn.
    std::uint64_t framesShown() const { return framesShown_; }
    std::uint64_t framesDrawn() const { return framesDrawn_; }

private:
    struct SdlVideo {
        SdlVideo();
        ~SdlVideo();
        SdlVideo(const SdlVideo&) = delete;
        SdlVideo& operator=(const SdlVideo&) = delete;
    };
    struct WindowDeleter {
        void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    };
    struct Canvas;

    void openHiddenWindow(int width, int height);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void tapAt(Vec2 windowPoint);
    void pointCursor();
    void holdAt(Vec2 windowPoint);
    Vec2 fingerPoint(const SDL_TouchFingerEvent& finger) const;
    void fitOutput();
    void rest();
    void drawIfChanged();

    // Declared in the order of making and destroyed the other way round: SDL's video goes
    // last, after the game has closed the sound device.
    std::optional<SdlVideo> video_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    RendererPtr renderer_;
    bool drawsIntoWindowSurface_ = false;
    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<Canvas> canvas_;
    std::unique_ptr<DesktopControls> desktop_;
    std::unique_ptr<PointerCursor> cursor_;
    std::unique_ptr<Gamepads> pads_;
    std::optional<Vec2> pointer_;  // where the mouse is, in window points

    Letterbox letterbox_;
    bool outputChanged_ = true;
    bool quit_ = false;
    HangUpWatch hangUp_;
    FocusTracker focus_;
    FramePacer pacer_;
    RedrawPolicy redraw_;
    bool drewThisFrame_ = false;
    std::chrono::steady_clock::time_point start_;
    std::uint64_t framesShown_ = 0;
    std::uint64_t framesDrawn_ = 0;
};

}  // namespace sv
