#pragma once
// The headless driver: plays the game without window or sound at exactly 60 frames per
// second of game time, by commands a player's session is made of. `sunnyvilla --headless`
// reads them line by line; play tests call the same commands as functions.
//
// Every command answers one line: "ok", "ok " + one line of JSON, or "error: reason".
// The typed functions throw DriverError instead of answering an error.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/Game.h"
#include "app/KeyboardNavigation.h"
#include "app/Narrator.h"
#include "app/Options.h"
#include "app/Screenshot.h"
#include "app/TappableControls.h"

namespace sv {

class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Driver {
public:
    static constexpr double kFrameRate = 60.0;

    // Starts the game and runs its first frame.
    explicit Driver(Options options);
    ~Driver();

    // One command line; blank lines and # comments answer an empty string.
    std::string execute(std::string_view line);
    bool quitRequested() const { return quit_; }
    void requestQuit() { quit_ = true; }

    // The commands, for play tests.
    void press(std::string_view handler);
    void tap(std::string_view name);
    void click(float x, float y);
    // What a tap at the point reaches now: the path of the control, or "nothing".
    std::string reachedAt(Vec2 point) const;
    void wait(double seconds);
    void frames(int count);
    bool visible(std::string_view name) const;
    bool flag(std::string_view key) const;
    std::string sceneName() const;
    bool logged(std::string_view text) const;
    // An audible one-shot play of the clip during the previous command.
    bool played(std::string_view clip) const;
    std::vector<TappableControl> tappable() const;
    // A key as the window takes it (see KeyboardNavigation); a key that taps runs a frame.
    // Throws DriverError when the key does nothing now.
    void key(NavKey key);
    // A gamepad button as the window takes it; the same rules as key().
    void pad(PadButton button);
    std::optional<TappableControl> focused() const { return keys_.focused(running().runtime()); }
    // With --speak: what was read aloud during the previous command contained `text`.
    bool spoken(std::string_view text) const;
    const Narrator& narrator() const { return narrator_; }
    std::string stateJson() const { return stateOf(running()); }
    // What `state` answers for any run of the game, the window's too.
    static std::string stateOf(Game& game);
    // The views shown now (visible objects named Room…) and the flags present, as `state` lists them.
    static std::vector<std::string> viewsOf(Game& game);
    std::vector<std::string> views() const { return viewsOf(running()); }
    std::vector<std::string> flags() const;
    // Closes the game and starts it again: `restart` as after a crash (from the flags alone),
    // `relaunch` as after the window's close (the session kept, see Game::keepSession).
    void restart();
    void relaunch();
    void background();
    void foreground();
    void network(bool on);
    // Writes only a new file (not over a file or a link), in a folder that exists: a script
    // from elsewhere can add a picture but never replace a file. Throws DriverError, or
    // std::runtime_error naming the file when the picture cannot be written (the new file
    // is then gone).
    void screenshot(const std::string& file);
    // For harnesses: a wait or frames longer than this many seconds answers an error.
    void limitWaits(double seconds) { waitLimit_ = seconds; }

    Game& game() { return running(); }
    double time() const { return running().runtime().time(); }
    // The object by unique name or path; throws DriverError.
    SceneObject& object(std::string_view name) const;

private:
    void step();
    // Runs the frame a tap needs, or reads out the focus's move; throws when nothing happened.
    void navigated(KeyboardNavigation::Outcome outcome, const std::string& what);
    void advance(int frames);
    void tapPoint(Vec2 point);
    // Every command that runs frames or raises events starts what `played` looks at.
    void beginCommand();

    Options options_;
    // The game, or a DriverError when a restart has failed.
    Game& running() const;

    std::unique_ptr<Game> game_;
    // What games before the last restart logged: `expect log` covers the whole run.
    std::vector<std::string> earlierLog_;
    KeyboardNavigation keys_;
    Narrator narrator_;  // has no voice: it only records
    std::size_t commandSpeechStart_ = 0;
    ScreenshotCamera camera_;  // outlives restarts: fonts and glyphs are opened once
    std::uint64_t frameIndex_ = 0;
    std::size_t commandAudioStart_ = 0;
    bool quit_ = false;
    double waitLimit_ = -1;  // none
};

// How long a command line may be: far above any command's, and reading stops there, so a
// line without end (--script /dev/zero) costs no memory.
inline constexpr std::size_t kMaxScriptLine = 4096;

// One line of a script as the driver reads it: false at the end. Of a line longer than
// kMaxScriptLine only that much is read, and `tooLong` set.
bool readScriptLine(std::istream& in, std::string& line, bool& tooLong);

// Runs driver commands from a stream of lines; returns the exit status (0, or 1 after the
// first error when `stopOnError`). An error answer names `source` (the script's file, or
// "stdin") and the line: "error: FILE:LINE: reason".
int runDriverScript(Driver& driver, std::istream& in, std::ostream& out, bool stopOnError, const std::string& source);

}  // namespace sv
