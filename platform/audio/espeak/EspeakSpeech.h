#pragma once
// Speech through espeak-ng, heard through an SDL audio device of its own. The words are
// synthesised when asked for (a short label takes a few milliseconds) and queued on the
// device, which SDL plays on its own thread.

#include <memory>

#include "platform/audio/SpeechBackend.h"

namespace sv {

class Log;

// nullptr, after one info line in the log, when espeak-ng has no voice data or there is no
// audio device: nothing is said then, and nothing else changes.
std::unique_ptr<SpeechBackend> openEspeakSpeech(Log& log);

}  // namespace sv
