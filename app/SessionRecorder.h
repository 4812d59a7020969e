#pragma once
// --record FILE: what the player does in the window, written as driver commands, so that
// `sunnyvilla --headless --script FILE` with the options its header names (and a save
// directory as it was when the session began) plays it again to the same state: taps as
// `click X Y reaching PATH` in canvas units (what the tap reached, or "nothing"), keys as
// `key NAME`, gamepad buttons as `pad BUTTON`, focus changes as `background` and `foreground`, and the game time between
// them as `wait`. At the end of the session: the time up to its last frame, then what a
// replay must reach (`expect scene`, `expect views`, `expect flags`), so a replay that went
// another way fails, naming the line where it did.
//
// Times: an event is stamped with the game time of the last frame the window ran; the wait
// before it brings the replay's last frame to that time, counting the frame each replayed
// tap runs itself. Lines are flushed as they are written, so a crash keeps the session.

#include <filesystem>
#include <fstream>
#include <string>

#include "app/KeyboardNavigation.h"
#include "platform/core/Geometry.h"
#include "platform/device/Device.h"

namespace sv {

class Game;
struct Options;

class SessionRecorder {
public:
    // Throws std::runtime_error when the file cannot be written.
    SessionRecorder(const std::filesystem::path& file, const Options& options);

    // `gameTime`: the time of the last frame the window ran; `reached`: the path of the
    // control the tap reaches, or "nothing".
    void tap(Vec2 reference, const std::string& reached, double gameTime);
    void key(NavKey key, KeyboardNavigation::Outcome outcome, double gameTime);
    void pad(PadButton button, KeyboardNavigation::Outcome outcome, double gameTime);
    void appState(AppState state, double gameTime);
    // The session's end: the wait up to its last frame and what a replay must reach.
    void finish(Game& game);

private:
    void navigation(const std::string& command, KeyboardNavigation::Outcome outcome, double gameTime);
    void waitUntil(double gameTime);
    void write(const std::string& line);

    std::ofstream out_;
    double replayed_ = 0;  // the time of the last frame the replay will have run
};

}  // namespace sv
