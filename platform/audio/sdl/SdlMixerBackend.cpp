#include "platform/audio/sdl/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/ClipSynth.h"
#include "platform/audio/SoundLibrary.h"

namespace sv {
namespace {

constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kLoopFadeMs = 150;  // stopping mid-wave would click

// The opened audio subsystem and mixer; closing them is this object's end.
class MixerDevice {
public:
    MixerDevice() = default;
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;
    ~MixerDevice() {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

struct ChunkFree {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

// A chunk made with Mix_QuickLoad_RAW borrows its samples, so they live beside it.
struct PreparedClip {
    std::vector<std::int16_t> frames;  // interleaved stereo
    std::unique_ptr<Mix_Chunk, ChunkFree> chunk;
};

class SdlMixerBackend final : public AudioBackend {
public:
    explicit SdlMixerBackend(Log& log) : log_(log) {
        Mix_AllocateChannels(kMixerChannels);
        Mix_ReserveChannels(kLoopChannels);
    }

    void prepare(const SoundLibrary& library) override {
        Mix_HaltChannel(-1);
        loops_.clear();
        clips_.clear();
        for (const std::string& name : library.names()) {
            const ClipPcm pcm = synthesise(*library.find(name));
            PreparedClip& clip = clips_[name];
            clip.frames.reserve(pcm.samples.size() * kOutputChannels);
            for (const std::int16_t sample : pcm.samples) clip.frames.insert(clip.frames.end(), kOutputChannels, sample);
            clip.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.frames.data()),
                                               static_cast<Uint32>(clip.frames.size() * sizeof(std::int16_t))));
            if (!clip.chunk) log_.error("Sound clip \"" + name + "\" could not be prepared: " + Mix_GetError());
        }
    }

    void playOnce(const std::string& clip) override {
        if (Mix_Chunk* chunk = find(clip)) Mix_PlayChannel(-1, chunk, 0);
    }

    int startLoop(const std::string& clip) override {
        const int handle = nextHandle_++;
        Mix_Chunk* chunk = find(clip);
        if (!chunk) return handle;
        for (int channel = 0; channel < kLoopChannels; ++channel) {
            if (Mix_Playing(channel)) continue;
            Mix_PlayChannel(channel, chunk, -1);
            loops_[handle] = channel;
            return handle;
        }
        log_.error("No free music channel for \"" + clip + "\"");
        return handle;
    }

    void stopLoop(int handle) override {
        const auto found = loops_.find(handle);
        if (found == loops_.end()) return;
        Mix_FadeOutChannel(found->second, kLoopFadeMs);
        loops_.erase(found);
    }

private:
    Mix_Chunk* find(const std::string& clip) {
        const auto found = clips_.find(clip);
        if (found != clips_.end()) return found->second.chunk.get();
        log_.error("Unknown sound clip \"" + clip + "\"");
        return nullptr;
    }

    MixerDevice device_;  // first member: closed after the chunks are freed
    Log& log_;
    std::map<std::string, PreparedClip> clips_;
    std::map<int, int> loops_;  // handle -> channel
    int nextHandle_ = 1;
};

}  // namespace

std::unique_ptr<AudioBackend> openSdlMixerBackend(Log& log) {
    const auto soundOff = [&log](const std::string& reason) {
        log.info("No audio device (" + reason + "): sound is off");
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return soundOff(SDL_GetError());
    if (Mix_OpenAudioDevice(ClipPcm::kSampleRate, AUDIO_S16SYS, kOutputChannels, kBufferFrames, nullptr, 0) != 0) {
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return soundOff(reason);
    }
    return std::make_unique<SdlMixerBackend>(log);
}

}  // namespace sv
