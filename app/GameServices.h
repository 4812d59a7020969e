#pragma once
// The services of one run of the game, wired together: the log, the save store, sound, the
// device, the ad network and the consent service, and the Services view components see.
// The game builds one from its options; tests build one from plain settings.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdNetwork.h"
#include "platform/ads/ConsentService.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/device/Device.h"
#include "platform/save/SaveStore.h"

namespace sv {

// Makes the sound output once the log exists, so the backend can write to it; it may answer
// nullptr (no device). Without a factory the game only records what it plays.
using AudioBackendFactory = std::function<std::unique_ptr<AudioBackend>(Log&)>;

struct ServiceSettings {
    explicit ServiceSettings(std::filesystem::path saveDirectory) : saveDir(std::move(saveDirectory)) {}

    std::filesystem::path saveDir;
    std::string language = "en";
    std::size_t logLines = 4096;
    bool logToStderr = false;
    std::optional<std::filesystem::path> logFile;
    AudioBackendFactory audioBackend;
    Device::UrlOpener urlOpener;
    // A fixed answer; unset, the device looks at the network interfaces.
    std::optional<Reachability> reachability = Reachability::ReachableViaLocalAreaNetwork;
    AdFill ads = AdFill::Fill;
    ConsentRegion consentRegion = ConsentRegion::Other;
    ConsentFailure consentFailure = ConsentFailure::None;
};

struct GameServices {
    explicit GameServices(const ServiceSettings& settings);
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    Log log;
    SaveStore save;
    Audio audio;
    Device device;
    AdNetwork ads;
    ConsentService consent;
    Services services{log, save, audio, device, ads, consent};
};

}  // namespace sv
