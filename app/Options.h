#pragma once
// Command-line options, shared by the window and the headless driver.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdTypes.h"
#include "platform/ads/ConsentTypes.h"

namespace sv {

struct Options {
    bool headless = false;
    bool help = false;
    std::optional<std::filesystem::path> script;
    std::filesystem::path saveDir;  // empty: the default save directory
    std::string language;           // empty: from the locale environment
    std::string scene = "TitleScene";
    std::filesystem::path contentDir;  // empty: the content folder of the build
    AdFill ads = AdFill::Fill;
    ConsentRegion consentRegion = ConsentRegion::Other;
    ConsentFailure consentFailure = ConsentFailure::None;
    bool offline = false;
    std::optional<std::uint64_t> exitAfterFrames;
    std::optional<std::filesystem::path> logFile;
    bool speak = false;                             // read labels aloud
    std::optional<std::filesystem::path> record;  // the window session as driver commands
};

// Throws std::invalid_argument with a one-line reason for an unknown or malformed option.
Options parseOptions(const std::vector<std::string>& args);
const char* usageText();

// The options that change how a run plays, as command-line arguments, with the language the
// run chose: what a replay of it must be given.
std::vector<std::string> playArguments(const Options& options, const std::string& language);

}  // namespace sv
