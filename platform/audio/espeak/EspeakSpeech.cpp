#include "platform/audio/espeak/EspeakSpeech.h"

#include <SDL2/SDL.h>
#include <espeak-ng/speak_lib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace sv {
namespace {

// espeak-ng hands synthesised samples to a callback; the buffer to fill rides in user_data.
int collectSamples(short* samples, int count, espeak_EVENT* events) {
    if (samples && count > 0 && events && events->user_data) {
        auto* buffer = static_cast<std::vector<std::int16_t>*>(events->user_data);
        buffer->insert(buffer->end(), samples, samples + count);
    }
    return 0;  // go on
}

class EspeakSpeech final : public SpeechBackend {
public:
    EspeakSpeech(SDL_AudioDeviceID device) : device_(device) {}
    ~EspeakSpeech() override {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        espeak_Terminate();
    }
    EspeakSpeech(const EspeakSpeech&) = delete;
    EspeakSpeech& operator=(const EspeakSpeech&) = delete;

    void say(const std::string& text, const std::string& language) override {
        if (language != voice_) {
            voice_ = language;
            espeak_SetVoiceByName(language == "ja" ? "ja" : "en");
        }
        std::vector<std::int16_t> samples;
        espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &samples);
        SDL_ClearQueuedAudio(device_);
        if (samples.empty()) return;
        SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size() * sizeof(std::int16_t)));
        SDL_PauseAudioDevice(device_, 0);
    }

private:
    SDL_AudioDeviceID device_;
    std::string voice_;
};

}  // namespace

std::unique_ptr<SpeechBackend> openEspeakSpeech(Log& log) {
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
    if (rate <= 0) {
        log.info("Speech is off: espeak-ng found no voice data");
        return nullptr;
    }
    espeak_SetSynthCallback(collectSamples);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.info(std::string("Speech is off: no audio (") + SDL_GetError() + ")");
        espeak_Terminate();
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = rate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device == 0) {
        log.info(std::string("Speech is off: no audio device (") + SDL_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        espeak_Terminate();
        return nullptr;
    }
    return std::make_unique<EspeakSpeech>(device);
}

}  // namespace sv
