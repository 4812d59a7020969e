/*
 * Reads text aloud through the browser's speechSynthesis; openWebSpeech tests for it before making
 * a backend, so say calls it unchecked.
 */
#include "web/WebSpeech.h"

#include <emscripten.h>

#include "platform/core/Log.h"

namespace sv {
namespace {

// typeof answers "undefined" for a missing global, where naming it directly would throw.
EM_JS(int, hasSpeechSynthesis, (), { return typeof speechSynthesis !== "undefined" ? 1 : 0; });

// Cuts off what is being said, as the focus has moved on.
EM_JS(void, speak, (const char* text, const char* language), {
    speechSynthesis.cancel();
    const utterance = new SpeechSynthesisUtterance(UTF8ToString(text));
    utterance.lang = UTF8ToString(language) === "ja" ? "ja-JP" : "en-US";
    speechSynthesis.speak(utterance);
});

class WebSpeech : public SpeechBackend {
public:
    // Both pointers need to last only for this call, as speak copies them into JavaScript strings.
    void say(const std::string& text, const std::string& language) override { speak(text.c_str(), language.c_str()); }
};

}  // namespace

std::unique_ptr<SpeechBackend> openWebSpeech(Log& log) {
    if (!hasSpeechSynthesis()) {
        log.info("The browser has no speech synthesis; nothing is read aloud");
        return nullptr;
    }
    return std::make_unique<WebSpeech>();
}

}  // namespace sv
