#pragma once
// Where spoken words go: a voice in the window (espeak-ng), nowhere in headless runs, where
// the front end only records what it would say.

#include <string>

namespace sv {

class SpeechBackend {
public:
    virtual ~SpeechBackend() = default;
    // Says `text` in a voice of `language` ("ja", else English), cutting off whatever it was
    // saying: a reader keeps up with the focus.
    virtual void say(const std::string& text, const std::string& language) = 0;
};

}  // namespace sv
