// The whole game from a fresh save through the real buttons, as the files in
// tests/play/walkthrough/ write it down (played in name order as one script), in both
// languages, with and without ads. A player closes every ad that comes up; so does this test,
// before each command. A failure names the file, the leg and the line where the game stopped
// being playable.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/play/PlaySession.h"

namespace sv::test {
namespace {

struct ScriptLine {
    std::string file;
    int number;
    std::string leg;
    std::string command;
};

std::vector<std::filesystem::path> walkthroughFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(SV_WALKTHROUGH_DIR))
        if (entry.path().extension() == ".script") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<ScriptLine> walkthrough() {
    std::vector<ScriptLine> lines;
    for (const auto& path : walkthroughFiles()) {
        std::ifstream in(path);
        const std::string file = path.filename().string();
        std::string leg = "(start)";
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            if (line.rfind("# == ", 0) == 0) leg = line.substr(5);
            if (line.empty() || line.front() == '#') continue;
            lines.push_back({file, number, leg, line});
        }
    }
    return lines;
}

bool adShowing(Driver& d) {
    const auto controls = d.tappable();
    return std::any_of(controls.begin(), controls.end(), [](const TappableControl& c) {
        return std::find(c.handlers.begin(), c.handlers.end(), "ads.close") != c.handlers.end();
    });
}

struct Variant {
    const char* name;
    const char* language;
    AdFill ads;
};

class Walkthrough : public ::testing::TestWithParam<Variant> {};

TEST_P(Walkthrough, FinishesFromAFreshSaveThroughTheRealButtons) {
    const std::vector<ScriptLine> script = walkthrough();
    ASSERT_FALSE(script.empty());
    PlaySession session({}, GetParam().language);
    Options options = session.options();
    options.ads = GetParam().ads;
    Driver d(options);
    for (const ScriptLine& line : script) {
        if (adShowing(d)) d.execute("press ads.close");
        const std::string answer = d.execute(line.command);
        ASSERT_EQ(answer.rfind("ok", 0), 0u) << line.file << ", leg \"" << line.leg << "\", line " << line.number << ": " << line.command
                                             << "\n  " << answer;
    }
}

INSTANTIATE_TEST_SUITE_P(, Walkthrough,
                         ::testing::Values(Variant{"English", "en", AdFill::Off}, Variant{"Japanese", "ja", AdFill::Off},
                                           Variant{"EnglishWithAds", "en", AdFill::Fill},
                                           Variant{"JapaneseWithAds", "ja", AdFill::Fill}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sv::test
