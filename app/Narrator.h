#pragma once
// Reading the game aloud (--speak, F2 in the window): the label of the control the
// keyboard focuses, and the name of a view the player enters. Labels are in the game's
// language (see platform/ui/Label.h). Everything said is also kept, so tests read what a
// player would hear; without a backend (headless, no audio device) that is all it does.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/TappableControls.h"
#include "platform/audio/SpeechBackend.h"

namespace sv {

class Runtime;

class Narrator {
public:
    // Opens the voice the first time there is something to say (none: record only), so a
    // game that never speaks never loads one.
    using VoiceOpener = std::function<std::unique_ptr<SpeechBackend>()>;
    Narrator(VoiceOpener openVoice, bool on, std::string language);

    bool on() const { return on_; }
    // Turns reading on or off, and says so.
    void toggle();

    void focusMoved(const TappableControl& control);
    // After a frame: names the views shown now that were not shown after the last one.
    void afterFrame(const Runtime& runtime);
    // Says a line of the front end's own (where a screenshot went), when reading is on.
    void announce(const std::string& en, const std::string& ja);

    // Everything said, in order.
    const std::vector<std::string>& said() const { return said_; }

private:
    void say(const std::string& text);

    VoiceOpener openVoice_;
    std::unique_ptr<SpeechBackend> voice_;
    bool on_;
    std::string language_;
    std::string scene_;
    std::vector<std::string> views_;  // paths in scene_
    std::vector<std::string> said_;
};

}  // namespace sv
