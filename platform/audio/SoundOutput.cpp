/*
 * Looks for signs that sound could be played, and returns an empty string at the first one or a
 * reason when there is none. Environment settings are tried first, then devices and sockets under
 * the given root, then the user's own folders.
 */
#include "platform/audio/SoundOutput.h"

#include <cstdlib>

namespace sv {

namespace {

bool isSet(const char* value) { return value && *value; }

// A playback device of a sound card: /dev/snd/pcmC<card>D<device>p.
bool hasPlaybackDevice(const std::filesystem::path& folder) {
    // With an error code, a folder that is missing or unreadable gives an empty walk instead of an
    // exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // The final "p" matters: pcmC0D0p counts, pcmC0D0c does not.
        if (name.starts_with("pcmC") && name.ends_with("p")) return true;
    }
    return false;
}

// Without XDG_RUNTIME_DIR, PulseAudio keeps its socket where ~/.config/pulse/*-runtime points.
bool hasPulseRuntime(const std::filesystem::path& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().filename().string().ends_with("-runtime") && std::filesystem::exists(entry.path() / "native", error))
            return true;
    return false;
}

}  // namespace

std::string whyNoSoundOutput(const SoundPlaces& places) {
    // Callers can supply their own lookup; the process environment is the fallback.
    const auto env = places.environment ? places.environment : [](const char* name) -> const char* { return std::getenv(name); };
    // A variable that is set but empty does not count.
    if (isSet(env("SDL_AUDIODRIVER")) || isSet(env("PULSE_SERVER")) || isSet(env("PIPEWIRE_REMOTE")) ||
        isSet(env("ALSA_CONFIG_PATH")))
        return "";
    std::error_code error;
    const auto exists = [&](const std::filesystem::path& path) { return std::filesystem::exists(path, error); };
    const auto& root = places.root;
    if (hasPlaybackDevice(root / "dev" / "snd")) return "";
    if (exists(root / "etc" / "asound.conf") || exists(root / "run" / "pulse" / "native")) return "";
    if (const char* home = env("HOME"); isSet(home)) {
        // Taken as it stands, not placed under root.
        const std::filesystem::path dir(home);
        if (exists(dir / ".asoundrc") || hasPulseRuntime(dir / ".config" / "pulse")) return "";
    }
    if (const char* runtime = env("XDG_RUNTIME_DIR"); isSet(runtime)) {
        const std::filesystem::path dir(runtime);
        if (exists(dir / "pulse" / "native") || exists(dir / "pipewire-0")) return "";
    }
    return "no sound card and no sound server";
}

}  // namespace sv
