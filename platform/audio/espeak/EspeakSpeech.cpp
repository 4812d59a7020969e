/*
 * Turns text into 16-bit samples with espeak-ng and queues them on an SDL device. Opening goes in
 * steps, voice first and device second, because the device takes its rate from the voice; a step
 * that fails ends with a log line and no backend. After that each say() synthesises the whole text
 * on the caller's thread, then replaces whatever is still queued.
 */
#include "platform/audio/espeak/EspeakSpeech.h"

#include <SDL2/SDL.h>
#include <espeak-ng/speak_lib.h>

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/SharedLibrary.h"

namespace sv {

// Speech is for players who turn it on, so espeak-ng is loaded when it first speaks.
struct EspeakLibrary {
    SharedLibrary library{"libespeak-ng.so.1"};
    SV_LIBRARY_FUNCTION(library, espeak_Initialize);
    SV_LIBRARY_FUNCTION(library, espeak_SetSynthCallback);
    SV_LIBRARY_FUNCTION(library, espeak_SetVoiceByName);
    SV_LIBRARY_FUNCTION(library, espeak_Synth);
    SV_LIBRARY_FUNCTION(library, espeak_Terminate);
};

namespace {

// espeak-ng hands synthesised samples to a callback; the buffer to fill rides in user_data.
int collectSamples(short* samples, int count, espeak_EVENT* events) {
    // The buffer pointer comes from the espeak_Synth call in synthesise(); a call without samples
    // or events adds nothing.
    if (samples && count > 0 && events && events->user_data) {
        auto* buffer = static_cast<std::vector<std::int16_t>*>(events->user_data);
        buffer->insert(buffer->end(), samples, samples + count);
    }
    return 0;  // go on
}

class EspeakSpeech final : public SpeechBackend {
public:
    EspeakSpeech(std::unique_ptr<EspeakVoice> voice, SDL_AudioDeviceID device) : voice_(std::move(voice)), device_(device) {}
    ~EspeakSpeech() override {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    EspeakSpeech(const EspeakSpeech&) = delete;
    EspeakSpeech& operator=(const EspeakSpeech&) = delete;

    void say(const std::string& text, const std::string& language) override {
        const std::vector<std::int16_t> samples = voice_->synthesise(text, language);
        // Cleared only after synthesis, so the old words sound until the new ones are ready. It
        // comes before the empty check, so a text that yields no samples still silences the old
        // one.
        SDL_ClearQueuedAudio(device_);
        if (samples.empty()) return;
        // SDL counts bytes, not samples: 1000 samples are queued as 2000 bytes.
        SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size() * sizeof(std::int16_t)));
        // SDL opens a device paused, so the first call starts it; later calls change nothing.
        SDL_PauseAudioDevice(device_, 0);
    }

private:
    std::unique_ptr<EspeakVoice> voice_;
    SDL_AudioDeviceID device_;
};

}  // namespace

std::unique_ptr<EspeakVoice> EspeakVoice::open() {
    auto espeak = std::make_unique<const EspeakLibrary>();
    const int rate = espeak->espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
    if (rate <= 0) return nullptr;
    espeak->espeak_SetSynthCallback(collectSamples);
    return std::unique_ptr<EspeakVoice>(new EspeakVoice(std::move(espeak), rate));
}

EspeakVoice::EspeakVoice(std::unique_ptr<const EspeakLibrary> espeak, int rate) : espeak_(std::move(espeak)), rate_(rate) {}

// Runs before the members are destroyed, while espeak_ still holds the library this function
// belongs to.
EspeakVoice::~EspeakVoice() { espeak_->espeak_Terminate(); }

std::vector<std::int16_t> EspeakVoice::synthesise(const std::string& text, const std::string& language) {
    const std::string voice = language == "ja" ? "ja" : "en";
    // language_ changes only when espeak-ng accepts the voice, so a refused one is tried again at
    // the next call.
    if (voice != language_ && espeak_->espeak_SetVoiceByName(voice.c_str()) == EE_OK) language_ = voice;
    std::vector<std::int16_t> samples;
    // The size includes the terminating zero. Synthesis is synchronous, so collectSamples has
    // filled the local buffer by the time this returns.
    espeak_->espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &samples);
    return samples;
}

std::unique_ptr<SpeechBackend> openEspeakSpeech(Log& log) {
    std::unique_ptr<EspeakVoice> voice;
    try {
        voice = EspeakVoice::open();
    } catch (const std::runtime_error& missing) {
        log.error(std::string("Speech is off: ") + missing.what());
        return nullptr;
    }
    if (!voice) {
        log.info("Speech is off: espeak-ng found no voice data");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.info(std::string("Speech is off: no audio (") + SDL_GetError() + ")");
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = voice->sampleRate();
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    // With no place given for an obtained format, SDL converts from the requested one itself, so
    // the voice's mono samples fit whatever the hardware uses.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device == 0) {
        log.info(std::string("Speech is off: no audio device (") + SDL_GetError() + ")");
        // Balances the successful SDL_InitSubSystem above; from here on a finished EspeakSpeech
        // does this in its destructor.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    log.info(std::string("Speech is on: espeak-ng through the ") + SDL_GetCurrentAudioDriver() + " audio driver");
    return std::make_unique<EspeakSpeech>(std::move(voice), device);
}

}  // namespace sv
