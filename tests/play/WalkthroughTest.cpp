// The whole game from a fresh save through the real buttons, as tests/play/walkthrough.script
// writes it down, in both languages, with and without ads. A player closes every ad that
// comes up; so does this test, before each command. A failure names the leg and the line
// where the game stopped being playable.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "tests/play/PlaySession.h"

namespace sv::test {
namespace {

struct ScriptLine {
    int number;
    std::string leg;
    std::string command;
};

std::vector<ScriptLine> walkthrough() {
    std::ifstream in(SV_WALKTHROUGH);
    std::vector<ScriptLine> lines;
    std::string leg = "(start)";
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.rfind("# == ", 0) == 0) leg = line.substr(5);
        if (line.empty() || line.front() == '#') continue;
        lines.push_back({number, leg, line});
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
        ASSERT_EQ(answer.rfind("ok", 0), 0u) << "leg \"" << line.leg << "\", line " << line.number << ": " << line.command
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
