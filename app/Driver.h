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
    std::optional<TappableControl> focused() const { return keys_.focused(running().runtime()); }
    // With --speak: what was read aloud during the previous command contained `text`.
    bool spoken(std::string_view text) const;
    const Narrator& narrator() const { return narrator_; }
    std::string stateJson() const { return stateOf(running()); }
    // What `state` answers for any run of the game, the window's too.
    static std::string stateOf(Game& game);
    // Closes the game and starts it again: `restart` as after a crash (from the flags alone),
    // `relaunch` as after the window's close (the session kept, see Game::keepSession).
    void restart();
    void relaunch();
    void background();
    void foreground();
    void network(bool on);
    void screenshot(const std::string& file);

    Game& game() { return running(); }
    double time() const { return running().runtime().time(); }
    // The object by unique name or path; throws DriverError.
    SceneObject& object(std::string_view name) const;

private:
    void step();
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
};

// Runs driver commands from a stream of lines; returns the exit status (0, or 1 after the
// first error when `stopOnError`).
int runDriverScript(Driver& driver, std::istream& in, std::ostream& out, bool stopOnError);

}  // namespace sv
