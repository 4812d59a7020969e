#pragma once
// Speech through the browser's speech synthesis.

#include <memory>

#include "platform/audio/SpeechBackend.h"

namespace sv {

class Log;

// None where the browser has no speech synthesis (the log says so).
std::unique_ptr<SpeechBackend> openWebSpeech(Log& log);

}  // namespace sv
