#pragma once
// Speech through espeak-ng, heard through an SDL audio device of its own. The words are
// synthesised when asked for (a short label takes a few milliseconds) and queued on the
// device, which SDL plays on its own thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/SpeechBackend.h"

namespace sv {

class Log;
struct EspeakLibrary;

// espeak-ng itself, once per process while it lives: text to 16-bit mono samples. The
// library is loaded when a voice is first opened.
class EspeakVoice {
public:
    // nullptr when espeak-ng finds no voice data; throws std::runtime_error naming the
    // library when it cannot be loaded.
    static std::unique_ptr<EspeakVoice> open();
    ~EspeakVoice();
    EspeakVoice(const EspeakVoice&) = delete;
    EspeakVoice& operator=(const EspeakVoice&) = delete;

    int sampleRate() const { return rate_; }
    // The Japanese voice for "ja", the English one otherwise.
    std::vector<std::int16_t> synthesise(const std::string& text, const std::string& language);

private:
    EspeakVoice(std::unique_ptr<const EspeakLibrary> espeak, int rate);
    std::unique_ptr<const EspeakLibrary> espeak_;
    int rate_;
    std::string language_;
};

// nullptr, after one info line in the log, when espeak-ng has no voice data or there is no
// audio device, or after one error line when espeak-ng cannot be loaded: nothing is said
// then, and nothing else changes.
std::unique_ptr<SpeechBackend> openEspeakSpeech(Log& log);

}  // namespace sv
