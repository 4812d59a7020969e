/*
 * Chooses the folder and the file name for a screenshot. The folder comes from the user's XDG
 * settings, read through the environment and one configuration file, with a fixed fallback under
 * the home folder; the name comes from the local time and is numbered until no such file exists.
 */
#include "app/PicturesFolder.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace sv {
namespace {

std::filesystem::path fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset, so the callers' fallbacks apply.
    return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

// XDG_PICTURES_DIR="$HOME/Pictures" or an absolute path; anything else is not used.
std::filesystem::path configuredFolder(const std::filesystem::path& home) {
    std::filesystem::path config = fromEnvironment("XDG_CONFIG_HOME");
    if (config.empty()) config = home / ".config";
    std::ifstream in(config / "user-dirs.dirs");
    const std::string key = "XDG_PICTURES_DIR=\"";
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with(key) || !line.ends_with("\"")) continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        // Cuts the slash along with $HOME, since joining a path that starts with one would replace
        // `home` altogether.
        if (value.starts_with("$HOME/")) return home / value.substr(6);
        // An unusable value does not end the search; a later line may still match.
        if (value.starts_with("/")) return value;
    }
    return {};
}

}  // namespace

std::filesystem::path picturesFolder() {
    std::filesystem::path home = fromEnvironment("HOME");
    if (home.empty()) home = ".";
    const std::filesystem::path configured = configuredFolder(home);
    return configured.empty() ? home / "Pictures" : configured;
}

std::filesystem::path screenshotFileIn(const std::filesystem::path& folder, std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = std::string("sunnyvilla-") + stamp;
    std::filesystem::path file = folder / (base + ".png");
    for (int n = 2; std::filesystem::exists(file); ++n) file = folder / (base + "-" + std::to_string(n) + ".png");
    return file;
}

}  // namespace sv
