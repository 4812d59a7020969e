#pragma once
// What a desktop window offers beyond the phone's taps, apart from the window loop: the
// keyboard's and gamepads' play and focus ring, full screen, Ctrl+Q, reading aloud, F12 screenshots, the
// window's placement kept between runs, and --record. WindowSession hands it the events and
// taps it sees and lets it draw over each frame.

#include <SDL2/SDL.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app/KeyboardNavigation.h"
#include "app/Narrator.h"
#include "app/SessionRecorder.h"
#include "app/WindowPlacement.h"

namespace sv {

class Game;
class Log;
class Painter;
class ScreenshotCamera;
struct Options;

struct DesktopSettings {
    std::optional<std::filesystem::path> placementFile;  // none: the window is not remembered
    // Opens a voice, writing why there is none to the log; none: speech is only recorded.
    std::function<std::unique_ptr<SpeechBackend>(Log&)> voice;
};

class DesktopControls {
public:
    // Puts the window where it was last time; throws std::runtime_error when --record's
    // file cannot be written.
    DesktopControls(Game& game, SDL_Window* window, const Options& options, DesktopSettings settings);
    ~DesktopControls();  // keeps the window's placement
    DesktopControls(const DesktopControls&) = delete;
    DesktopControls& operator=(const DesktopControls&) = delete;

    void onKey(const SDL_KeyboardEvent& event);
    void onPad(PadButton button);
    void onWindowEvent(const SDL_WindowEvent& event);
    // A tap reaching the canvas, before the game gets it.
    void onTap(Vec2 reference);
    void onAppState(AppState state);
    void afterFrame();
    void drawOver(Painter& painter) const;

    bool quitRequested() const { return quit_; }
    const KeyboardNavigation& keys() const { return keys_; }
    const Narrator& narrator() const { return narrator_; }

private:
    // The last run's size and place, where there is one; answers whether it was full screen.
    bool restorePlacement();
    // Reads out where a key or pad button moved the focus.
    void afterNavigation(KeyboardNavigation::Outcome outcome);
    void toggleFullScreen();
    void takeScreenshot();
    double gameTime() const;

    Game& game_;
    SDL_Window* window_;
    KeyboardNavigation keys_;
    Narrator narrator_;
    std::optional<SessionRecorder> recorder_;
    std::unique_ptr<ScreenshotCamera> camera_;  // made at the first F12
    std::optional<std::filesystem::path> placementFile_;
    WindowPlacement placement_;
    bool quit_ = false;
};

}  // namespace sv
