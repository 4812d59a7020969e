#include "platform/audio/sdl/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/audio/ClipSynth.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/SoundOutput.h"
#include "platform/core/SharedLibrary.h"

namespace sv {
namespace {

constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kLoopFadeMs = 150;  // stopping mid-wave would click

// SDL_mixer's functions that the backend calls, loaded once a device is about to be opened.
struct MixerLibrary {
    SharedLibrary library{"libSDL2_mixer-2.0.so.0"};
    SV_LIBRARY_FUNCTION(library, Mix_OpenAudioDevice);
    SV_LIBRARY_FUNCTION(library, Mix_CloseAudio);
    SV_LIBRARY_FUNCTION(library, Mix_AllocateChannels);
    SV_LIBRARY_FUNCTION(library, Mix_ReserveChannels);
    SV_LIBRARY_FUNCTION(library, Mix_QuickLoad_RAW);
    SV_LIBRARY_FUNCTION(library, Mix_FreeChunk);
    SV_LIBRARY_FUNCTION(library, Mix_PlayChannel);
    SV_LIBRARY_FUNCTION(library, Mix_HaltChannel);
    SV_LIBRARY_FUNCTION(library, Mix_FadeOutChannel);
    SV_LIBRARY_FUNCTION(library, Mix_Playing);
};

// The opened audio subsystem and mixer; closing them is this object's end.
class MixerDevice {
public:
    explicit MixerDevice(MixerLibrary mixer) : mixer_(std::move(mixer)) {}
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;
    ~MixerDevice() {
        mixer_.Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    const MixerLibrary& mixer() const { return mixer_; }

private:
    MixerLibrary mixer_;
};

// ALSA writes a page of its own complaints to stderr when there is no sound card; the one
// log line of openSdlMixerBackend says it all. Only for the moment of opening the device.
class QuietStderr {
public:
    QuietStderr() : saved_(dup(STDERR_FILENO)) {
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null >= 0 && saved_ >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;
    ~QuietStderr() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_;
};

struct ChunkFree {
    decltype(&Mix_FreeChunk) free = nullptr;
    void operator()(Mix_Chunk* chunk) const { free(chunk); }
};

// A chunk made with Mix_QuickLoad_RAW borrows its samples, so they live beside it.
struct PreparedClip {
    std::vector<std::int16_t> frames;  // interleaved stereo
    std::unique_ptr<Mix_Chunk, ChunkFree> chunk;
    std::string failure;  // why there is no chunk
};

PreparedClip toChunk(const MixerLibrary& mixer, const ClipPcm& pcm) {
    PreparedClip clip;
    clip.frames.reserve(pcm.samples.size() * kOutputChannels);
    for (const std::int16_t sample : pcm.samples) clip.frames.insert(clip.frames.end(), kOutputChannels, sample);
    clip.chunk = {mixer.Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.frames.data()),
                                          static_cast<Uint32>(clip.frames.size() * sizeof(std::int16_t))),
                  ChunkFree{mixer.Mix_FreeChunk}};
    if (!clip.chunk) clip.failure = Mix_GetError();
    return clip;
}

// Effects first, shortest first, so that a tap right after start finds its sound ready;
// the music, which takes longest, last.
std::vector<SoundClip> synthesisOrder(const SoundLibrary& library) {
    std::vector<SoundClip> clips;
    for (const std::string& name : library.names()) clips.push_back(*library.find(name));
    std::stable_sort(clips.begin(), clips.end(), [](const SoundClip& a, const SoundClip& b) {
        return std::pair(a.loop > 0, a.length()) < std::pair(b.loop > 0, b.length());
    });
    return clips;
}

// Clips are synthesised on a thread, so the first frame never waits for the music. A
// one-shot asked for before it is ready waits for it (effects are ready within milliseconds);
// a loop asked for early starts as soon as its clip is ready. The mixer is only touched
// under the mutex; the log only from the game's thread.
class SdlMixerBackend final : public AudioBackend {
public:
    SdlMixerBackend(MixerLibrary mixer, Log& log) : device_(std::move(mixer)), log_(log) {
        mix_.Mix_AllocateChannels(kMixerChannels);
        mix_.Mix_ReserveChannels(kLoopChannels);
    }

    void prepare(const SoundLibrary& library) override {
        finishPreparing();
        mix_.Mix_HaltChannel(-1);
        {
            const std::lock_guard lock(mutex_);
            loops_.clear();
            pending_.clear();
            clips_.clear();
            const std::vector<std::string> names = library.names();
            known_ = std::set<std::string, std::less<>>(names.begin(), names.end());
            synthesising_ = true;
        }
        worker_ = std::jthread([this, clips = synthesisOrder(library)](std::stop_token stop) { synthesiseAll(clips, stop); });
    }

    void finishPreparing() override {
        if (worker_.joinable()) worker_.join();
    }

    void playOnce(const std::string& clip) override {
        std::unique_lock lock(mutex_);
        if (Mix_Chunk* chunk = waitForChunk(clip, lock)) mix_.Mix_PlayChannel(-1, chunk, 0);
        flushNotes();
    }

    int startLoop(const std::string& clip) override {
        const std::lock_guard lock(mutex_);
        const int handle = nextHandle_++;
        if (!known_.contains(clip)) log_.error("Unknown sound clip \"" + clip + "\"");
        else if (const auto ready = clips_.find(clip); ready != clips_.end()) loopNow(handle, clip, ready->second);
        else pending_[handle] = clip;
        flushNotes();
        return handle;
    }

    void stopLoop(int handle) override {
        const std::lock_guard lock(mutex_);
        pending_.erase(handle);
        const auto found = loops_.find(handle);
        if (found == loops_.end()) return;
        mix_.Mix_FadeOutChannel(found->second, kLoopFadeMs);
        loops_.erase(found);
    }

private:
    void synthesiseAll(const std::vector<SoundClip>& clips, const std::stop_token& stop) {
        for (const SoundClip& clip : clips) {
            PreparedClip prepared = toChunk(mix_, synthesise(clip, stop));
            if (stop.stop_requested()) break;
            const std::lock_guard lock(mutex_);
            const PreparedClip& ready = clips_.insert_or_assign(clip.name, std::move(prepared)).first->second;
            for (auto it = pending_.begin(); it != pending_.end();) {
                if (it->second != clip.name) {
                    ++it;
                    continue;
                }
                loopNow(it->first, clip.name, ready);
                it = pending_.erase(it);
            }
            ready_.notify_all();
        }
        const std::lock_guard lock(mutex_);
        synthesising_ = false;
        ready_.notify_all();
    }

    Mix_Chunk* waitForChunk(const std::string& clip, std::unique_lock<std::mutex>& lock) {
        if (!known_.contains(clip)) {
            log_.error("Unknown sound clip \"" + clip + "\"");
            return nullptr;
        }
        ready_.wait(lock, [&] { return clips_.contains(clip) || !synthesising_; });
        const auto found = clips_.find(clip);
        if (found == clips_.end()) return nullptr;
        if (!found->second.chunk) notes_.push_back("Sound clip \"" + clip + "\" could not be prepared: " + found->second.failure);
        return found->second.chunk.get();
    }

    // Called under the mutex, on either thread: what goes wrong is noted for the log.
    void loopNow(int handle, const std::string& name, const PreparedClip& clip) {
        if (!clip.chunk) {
            notes_.push_back("Sound clip \"" + name + "\" could not be prepared: " + clip.failure);
            return;
        }
        for (int channel = 0; channel < kLoopChannels; ++channel) {
            if (mix_.Mix_Playing(channel)) continue;
            mix_.Mix_PlayChannel(channel, clip.chunk.get(), -1);
            loops_[handle] = channel;
            return;
        }
        notes_.push_back("No free music channel for \"" + name + "\"");
    }

    void flushNotes() {
        for (const std::string& note : notes_) log_.error(note);
        notes_.clear();
    }

    MixerDevice device_;  // first member: closed after the chunks are freed
    const MixerLibrary& mix_ = device_.mixer();
    Log& log_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::set<std::string, std::less<>> known_;
    std::map<std::string, PreparedClip> clips_;
    std::map<int, int> loops_;             // handle -> channel
    std::map<int, std::string> pending_;   // loops waiting for their clip
    std::vector<std::string> notes_;       // errors for the log, written on the game's thread
    bool synthesising_ = false;
    int nextHandle_ = 1;
    std::jthread worker_;  // last member: stopped and joined before anything it touches goes
};

// Opens SDL audio and the mixer; answers why not, or "" when open.
std::string openDevice(const MixerLibrary& mixer) {
    const QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
    if (mixer.Mix_OpenAudioDevice(ClipPcm::kSampleRate, AUDIO_S16SYS, kOutputChannels, kBufferFrames, nullptr, 0) == 0) return "";
    const std::string reason = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return reason.empty() ? "the mixer did not say why" : reason;
}

std::unique_ptr<AudioBackend> noDevice(Log& log, const std::string& reason) {
    log.info("No audio device (" + reason + "): sound is off");
    return nullptr;
}

}  // namespace

std::unique_ptr<AudioBackend> openSdlMixerBackend(Log& log) {
    if (const std::string nowhere = whyNoSoundOutput(); !nowhere.empty()) return noDevice(log, nowhere);
    std::optional<MixerLibrary> mixer;
    try {
        mixer.emplace();
    } catch (const std::runtime_error& missing) {
        log.error(std::string("Sound is off: ") + missing.what());
        return nullptr;
    }
    if (const std::string failure = openDevice(*mixer); !failure.empty()) return noDevice(log, failure);
    log.info(std::string("Audio device open (") + SDL_GetCurrentAudioDriver() + "): sound is on");
    return std::make_unique<SdlMixerBackend>(std::move(*mixer), log);
}

}  // namespace sv
