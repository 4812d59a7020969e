#pragma once
// One run of the game: the services, the content and the runtime, put together from the
// options. The window and the headless driver each own one; the driver's `restart` makes
// a new one on the same save directory.

#include <functional>
#include <memory>

#include "app/Options.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/ConsentService.h"
#include "platform/audio/Audio.h"
#include "platform/content/ClassRegistry.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Services.h"
#include "platform/device/Device.h"
#include "platform/save/SaveStore.h"

namespace sv {

enum class FrontEnd { Window, Headless };

// Makes the sound output once the game's log exists, so the backend can write to it; it may
// answer nullptr (no device). Without a factory the game only records what it plays.
using AudioBackendFactory = std::function<std::unique_ptr<AudioBackend>(Log&)>;

class Game {
public:
    // Throws ContentError when the content is malformed and std::runtime_error when the
    // start scene cannot be built; nothing is left running then.
    Game(const Options& options, FrontEnd frontEnd, const AudioBackendFactory& audioBackend = {});
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    // Runs one frame at game time `now` (seconds since the start of the run).
    void frame(double now) { runtime_->runFrame(now); }

    Runtime& runtime() { return *runtime_; }
    Log& log() { return log_; }
    SaveStore& save() { return save_; }
    Audio& audio() { return audio_; }
    Device& device() { return device_; }
    AdNetwork& ads() { return ads_; }
    ConsentService& consent() { return consent_; }
    ContentLibrary& content() { return *content_; }
    const Options& options() const { return options_; }

private:
    Options options_;
    Log log_;
    SaveStore save_;
    Audio audio_;
    Device device_;
    AdNetwork ads_;
    ConsentService consent_;
    Services services_;
    ClassRegistry registry_;
    std::unique_ptr<ContentLibrary> content_;
    std::unique_ptr<Runtime> runtime_;
};

// The save directory the options name, else the default one.
std::filesystem::path saveDirectoryFor(const Options& options);
// The content folder the options name, else the one the game was built with.
std::filesystem::path contentDirectoryFor(const Options& options);

}  // namespace sv
