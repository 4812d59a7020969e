// The whole game from a fresh save through the real buttons, as the files in
// tests/play/walkthrough/ write it down (played in name order as one script), in both
// languages, with and without ads. A player closes every ad that comes up; so does this test,
// before each command. A failure names the file, the leg and the line where the game stopped
// being playable.
//
// The same script again with the game closed and continued from the title at every
// "# restart here": progress is flags, so what a restart takes (the items in hand, puzzle
// state) a player fetches or does again, and those lines stand in the script as "#> …",
// played only on that road. Lines under a "# not after a restart" comment, up to the next
// blank line, are what the road leaves out: steps that wait for lost state and that the rest
// of the game does not need; both roads end with the same flags stored. A road taken after
// more than one restart is written once, in roads/NAME.script, and taken with "#>> NAME".

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/play/PlaySession.h"
#include "tests/play/WalkthroughCommands.h"

namespace sv::test {
namespace {

enum class Road { Always, OnlyAfterRestarts, OnlyWithoutRestarts };

struct ScriptLine {
    std::string file;
    int number;
    std::string leg;
    std::string command;  // empty at a restart point
    Road road = Road::Always;
};

// A road of roads/, every line of it played only after restarts, at the leg that takes it.
void takeRoad(std::vector<ScriptLine>& lines, const std::string& name, const std::string& leg) {
    const std::string file = "roads/" + name + ".script";
    std::ifstream in(std::filesystem::path(SV_WALKTHROUGH_DIR) / file);
    if (!in) throw std::runtime_error("no walkthrough road " + file);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.empty() || line.front() == '#') continue;
        lines.push_back({file, number, leg, line, Road::OnlyAfterRestarts});
    }
}

std::vector<ScriptLine> walkthrough() {
    std::vector<ScriptLine> lines;
    std::string file, leg;
    bool leftOut = false;
    for (const WalkthroughLine& at : walkthroughLines()) {
        if (at.file != file) {
            file = at.file;
            leg = "(start)";
            leftOut = false;
        }
        const std::string& line = at.text;
        const int number = at.number;
        if (line.empty()) leftOut = false;
        if (line.rfind("# == ", 0) == 0) leg = line.substr(5);
        if (line.rfind("# restart here", 0) == 0) lines.push_back({file, number, leg, ""});
        if (line.rfind("# not after a restart", 0) == 0) leftOut = true;
        if (line.rfind("#> ", 0) == 0) lines.push_back({file, number, leg, line.substr(3), Road::OnlyAfterRestarts});
        if (line.rfind("#>> ", 0) == 0) takeRoad(lines, line.substr(4), leg);
        if (line.empty() || line.front() == '#') continue;
        lines.push_back({file, number, leg, line, leftOut ? Road::OnlyWithoutRestarts : Road::Always});
    }
    return lines;
}

bool adShowing(Driver& d) {
    const auto controls = d.tappable();
    return std::any_of(controls.begin(), controls.end(), [](const TappableControl& c) {
        return std::find(c.handlers.begin(), c.handlers.end(), "ads.close") != c.handlers.end();
    });
}

// Closes the ad a player meets, then runs the command; the answer is "ok…" or the error.
std::string play(Driver& d, const std::string& command) {
    if (adShowing(d)) d.execute("press ads.close");
    return d.execute(command);
}

// The game closed and opened again, continued from the title as a player does.
const std::vector<std::string> kRestartAndContinue = {"restart",  "press PushContinueButton", "wait 6",
                                                     "expect scene SUNNYVILLA", "wait 1", "press Pushhowto"};

struct Variant {
    const char* name;
    const char* language;
    AdFill ads;
};

class Walkthrough : public ::testing::TestWithParam<Variant> {
protected:
    // Plays the script through; `flags` receives the progress the game has stored at its end.
    void playThrough(bool restarting, std::vector<std::string>& flags) {
        const std::vector<ScriptLine> script = walkthrough();
        ASSERT_FALSE(script.empty());
        PlaySession session({}, GetParam().language);
        Options options = session.options();
        options.ads = GetParam().ads;
        Driver d(options);
        int restarts = 0;
        for (const ScriptLine& line : script) {
            const auto where = [&] { return line.file + ", leg \"" + line.leg + "\", line " + std::to_string(line.number); };
            if (line.command.empty()) {
                if (!restarting) continue;
                ++restarts;
                for (const std::string& command : kRestartAndContinue) {
                    const std::string answer = play(d, command);
                    ASSERT_EQ(answer.rfind("ok", 0), 0u) << where() << ", continuing after a restart: " << command
                                                         << "\n  " << answer;
                }
                continue;
            }
            if (line.road == (restarting ? Road::OnlyWithoutRestarts : Road::OnlyAfterRestarts)) continue;
            const std::string answer = play(d, line.command);
            ASSERT_EQ(answer.rfind("ok", 0), 0u) << where() << ": " << line.command << "\n  " << answer;
        }
        if (restarting) {
            EXPECT_GT(restarts, 0);
        }
        flags = d.game().save().keys();
    }
};

TEST_P(Walkthrough, FinishesFromAFreshSaveThroughTheRealButtons) {
    std::vector<std::string> flags;
    playThrough(false, flags);
}

// What the road leaves out must not be progress the game keeps.
TEST_P(Walkthrough, FinishesWhenTheGameIsRestartedAndContinuedAlongTheWay) {
    std::vector<std::string> withoutRestarts, withRestarts;
    playThrough(false, withoutRestarts);
    if (HasFatalFailure()) return;
    playThrough(true, withRestarts);
    if (HasFatalFailure()) return;
    EXPECT_EQ(withRestarts, withoutRestarts);
}

INSTANTIATE_TEST_SUITE_P(, Walkthrough,
                         ::testing::Values(Variant{"English", "en", AdFill::Off}, Variant{"Japanese", "ja", AdFill::Off},
                                           Variant{"EnglishWithAds", "en", AdFill::Fill},
                                           Variant{"JapaneseWithAds", "ja", AdFill::Fill}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sv::test
