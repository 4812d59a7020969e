#pragma once
// Taps a control from a place of a game without changing that game: the place (its save and
// the session a quit would keep) is made again in a game of the probe's own for each tap, so
// every control of a place can be tried from the same state, one at a time.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "tests/support/World.h"

namespace sv::test {

// Where a game stands when nothing is under way: enough to make it again.
struct Place {
    std::string scene;
    std::vector<std::string> flags;
    bool captions = false;
    std::string session;  // the session file a quit writes; empty at the title
    // Two places alike are the same state.
    std::string fingerprint() const;
};

// The place `d` stands at, which must be settled; none in a scene no session is kept for.
std::optional<Place> placeOf(Driver& d);

// What a tap on a control answered, and where it left the game once all it started ended.
struct TapAnswer {
    std::optional<std::string> dead;  // why nothing was seen, when nothing was
    std::optional<Place> after;
    std::vector<std::string> tappableAfter;  // the scene's controls tappable there, when settled
};

class TapProbe {
public:
    explicit TapProbe(std::string language);

    // Taps the control at `path` in `place`: the answer is seen when the frame changes within
    // `seconds`, the press aside, or an address opens. The place it leaves is taken where
    // `goOn` says so of the controls tappable there.
    using GoOn = std::function<bool(const std::vector<std::string>& controls)>;
    TapAnswer tap(const Place& place, const std::string& path, double seconds, const GoOn& goOn);

    // The probe's game, standing at the place again.
    Driver& remake(const Place& place);

private:
    TempDir own_;  // the probe game's save folder
    std::string language_;
    std::optional<Driver> probe_;
};

// A settled scene: no sequence or clip under way.
bool settled(Driver& d);
// Runs frames until the scene settles, for at most `seconds`.
void settle(Driver& d, double seconds);
// The paths of the controls of the scene (not the service overlays) a tap reaches now.
std::vector<std::string> sceneControls(Driver& d);

}  // namespace sv::test
