// The headless driver as a player's script meets it: the game binary run as a process on
// the demo scene.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "app/Driver.h"
#include "tests/support/World.h"

// Tests the driver from outside, as a child process of the game binary, and from inside, through
// direct calls on a Driver. For the first, runGame() writes the input to a file, points the
// child's standard streams at files in the test's directory, waits for it to end and reads the
// output back into an Outcome. The child gets this process's environment through environ. Commands
// from a script file stop at the first error with status 1, while those from standard input each
// get their answer and the run goes on.
extern char** environ;

namespace sv::test {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

struct Outcome {
    // Stays -1 when the child did not exit by itself, for instance when a signal killed it, so a
    // crash cannot pass for an expected status.
    int status = -1;
    std::vector<std::string> out;  // stdout, line by line
    std::string err;
};

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the game with `args`, feeding `input` to its standard input.
Outcome runGame(const TempDir& dir, std::vector<std::string> args, const std::string& input = "") {
    // Written even when there is no input: the child then meets the end of the file at once and
    // does not wait on the terminal.
    dir.write("stdin.txt", input);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, (dir.path() / "stdin.txt").c_str(), O_RDONLY, 0);
    // The output goes to files and not to pipes, because it is read only after waitpid(); a child
    // that filled a pipe would block for good. O_TRUNC clears what an earlier run in the same
    // directory left.
    posix_spawn_file_actions_addopen(&files, 1, (dir.path() / "stdout.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, (dir.path() / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    args.insert(args.begin(), SV_GAME_BINARY);
    std::vector<char*> argv;
    // The pointers lead into the strings of args, so the program name is inserted first and args
    // is not changed again before the spawn. The list must end in a null pointer.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    Outcome run;
    const int spawned = posix_spawn(&pid, SV_GAME_BINARY, &files, nullptr, argv.data(), environ);
    // Released before the check, so that the throw does not leak it.
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) throw std::runtime_error("cannot start " SV_GAME_BINARY);
    int status = 0;
    waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream out(readFile(dir.path() / "stdout.txt"));
    // Blank lines are kept as entries, and a last line without a line end still counts.
    for (std::string line; std::getline(out, line);) run.out.push_back(line);
    run.err = readFile(dir.path() / "stderr.txt");
    return run;
}

class DriverScript : public ::testing::Test {
protected:
    // The demo scene headless, with a save directory of the test's own.
    Outcome play(const std::string& script) {
        dir_.write("script.txt", script);
        return runGame(dir_, {"--headless", "--scene", "Demo", "--save-dir", (dir_.path() / "save").string(), "--script",
                              (dir_.path() / "script.txt").string()});
    }
    // Without --script the commands come from standard input, and errors name "stdin" as their
    // source. Repeated calls in one test share the save directory.
    Outcome interactive(const std::string& input) {
        return runGame(dir_, {"--headless", "--scene", "Demo", "--save-dir", (dir_.path() / "save").string()}, input);
    }
    TempDir dir_;
};

TEST_F(DriverScript, AScriptThroughTheDemoSceneEndsWithStatusZero) {
    const Outcome run = play(R"(# the demo room, as a player goes through it
state
tappable
press PushopenCloseup
expect visible closeup
tap closeupClose
expect hidden closeup
press DemoManager.Pushbounce
expect visible ball
wait 0.5
expect visible ball
wait 0.5
expect hidden ball
expect log bounce down

tap tulip
expect visible tulipMark
expect hidden keyMark
press Pushdial
expect played Item
press Pushdial
expect flag Gotdemodoor
click 100 100
frames 3
press PushtoScene
expect scene Demo2
state
restart
expect scene Demo
expect visible keyMark
)");
    EXPECT_EQ(run.status, 0) << run.err;
    // Each command gives one line of output; the comment and the blank line give none. The second
    // state is the 25th command, hence index 24 below.
    ASSERT_EQ(run.out.size(), 28u) << ::testing::PrintToString(run.out);
    EXPECT_THAT(run.out, Each(StartsWith("ok")));

    // Skips the three characters of "ok " to leave the JSON.
    const auto state = nlohmann::json::parse(run.out[0].substr(3));
    EXPECT_EQ(state["scene"], "Demo");
    EXPECT_EQ(state["views"], nlohmann::json::array({"RoomDemo"}));
    // Time is still zero at the first command, so starting the driver does not advance the game.
    EXPECT_EQ(state["time"], 0.0);
    const auto later = nlohmann::json::parse(run.out[24].substr(3));
    EXPECT_EQ(later["scene"], "Demo2");

    const auto tappable = nlohmann::json::parse(run.out[1].substr(3));
    nlohmann::json dial;
    for (const auto& t : tappable)
        if (t["name"] == "dial") dial = t;
    EXPECT_EQ(dial["path"], "RoomDemo/dial");
    EXPECT_EQ(dial["handlers"], nlohmann::json::array({"DemoManager.Pushdial"}));
    // The rectangle is x, y, width and height. Its centre is 660 + 60 = 720 and 750 + 60 = 810,
    // the point that a later test clicks to reach the dial.
    EXPECT_EQ(dial["rect"], nlohmann::json::array({660.0, 750.0, 120.0, 120.0}));
}

TEST_F(DriverScript, AFailingExpectationEndsTheScriptWithStatusOneAndTheReason) {
    const Outcome run = play("press Pushbounce\nwait 1.5\nexpect visible ball\nstate\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.out, ElementsAre("ok", "ok", "error: " + (dir_.path() / "script.txt").string() + ":3: 'ball' is hidden"))
        << "nothing runs after the error";
}

TEST_F(DriverScript, MalformedCommandsAnswerAnErrorAndTheDriverGoesOn) {
    const Outcome run = interactive("frobnicate\nwait soon\npress\npress NoSuchHandler\ntap nowhere\nexpect sideways x\n"
                                "click 2000 5\nframes 1.5\n   \nstate\nquit\nstate\n");
    EXPECT_EQ(run.status, 0);
    // Twelve lines go in and ten answers come out: eight errors, the state and the quit. The blank
    // line gets no answer, and the state after quit is not run.
    ASSERT_EQ(run.out.size(), 10u) << ::testing::PrintToString(run.out);
    EXPECT_THAT(std::vector<std::string>(run.out.begin(), run.out.begin() + 8), Each(StartsWith("error: ")));
    EXPECT_EQ(run.out[0], "error: stdin:1: unknown command 'frobnicate'");
    EXPECT_EQ(run.out[1], "error: stdin:2: SECONDS must be a number, not 'soon'");
    EXPECT_EQ(run.out[2], "error: stdin:3: usage: press HANDLER");
    EXPECT_EQ(run.out[3], "error: stdin:4: no control that is tappable now calls NoSuchHandler");
    EXPECT_EQ(run.out[4], "error: stdin:5: no object 'nowhere'");
    EXPECT_THAT(run.out[8], StartsWith("ok {\"flags\""));
    EXPECT_EQ(run.out[9], "ok") << "quit ends the run";
}

// What a script from elsewhere can do to the driver: lines without end, long tokens, and
// screenshots over files that exist.
TEST_F(DriverScript, AScriptWithoutLineEndsStopsAtTheLineLimit) {
    // /dev/zero gives bytes without end and never a line end, so a reader with no limit would not
    // return.
    const Outcome run = runGame(dir_, {"--headless", "--scene", "Demo", "--save-dir", (dir_.path() / "save").string(), "--script",
                                       "/dev/zero"});
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.out, ElementsAre("error: /dev/zero:1: the line is longer than 4096 bytes"));
}

TEST_F(DriverScript, ErrorsQuoteAShortPrefixOfWhatTheyDidNotTake) {
    // That is 10 MiB, far over the limit of 4096 bytes. The rest of such a line has to be skipped,
    // or its pieces would be answered as further commands and the numbering below would be off.
    const std::string token(10u << 20, 'x');
    const Outcome run = interactive("state\ntap " + token + "\n" + token + "\nexpect flag " + std::string(3000, 'y') + "\nstate\n");
    ASSERT_EQ(run.out.size(), 5u);
    EXPECT_EQ(run.out[1], "error: stdin:2: the line is longer than 4096 bytes") << "and the driver goes on";
    EXPECT_EQ(run.out[2], "error: stdin:3: the line is longer than 4096 bytes");
    // At 3000 letters the name is within the line limit, so the command runs, and the answer
    // quotes the first 48 letters followed by an ellipsis.
    EXPECT_EQ(run.out[3], "error: stdin:4: flag \"" + std::string(48, 'y') + "…\" is absent");
    EXPECT_THAT(run.out[4], StartsWith("ok {"));
    EXPECT_EQ(interactive("tap " + std::string(100, 'z') + "\n").out,
              std::vector<std::string>{"error: stdin:1: no object '" + std::string(48, 'z') + "…'"});
}

TEST_F(DriverScript, AScreenshotIsWrittenOnlyAsANewFile) {
    const auto precious = dir_.path() / "precious.txt";
    dir_.write("precious.txt", "keep me");
    std::filesystem::create_symlink(precious, dir_.path() / "link.png");
    const auto fresh = dir_.path() / "fresh.png";
    // Four cases in one run: an existing file, a link to it, a new name, and that same name again,
    // which exists by then.
    const Outcome run = interactive("screenshot " + precious.string() + "\nscreenshot " + (dir_.path() / "link.png").string() +
                                    "\nscreenshot " + fresh.string() + "\nscreenshot " + fresh.string() + "\n");
    ASSERT_EQ(run.out.size(), 4u) << ::testing::PrintToString(run.out);
    EXPECT_THAT(run.out[0], HasSubstr("exists; a screenshot is written only as a new file"));
    EXPECT_THAT(run.out[1], HasSubstr("exists; a screenshot is written only as a new file")) << "a link is not followed";
    EXPECT_EQ(run.out[2], "ok");
    EXPECT_THAT(run.out[3], HasSubstr("exists"));
    EXPECT_EQ(readFile(precious), "keep me");
    // The size check tells a real image from an empty file.
    EXPECT_GT(std::filesystem::file_size(fresh), 1000u);
}

// A recording's click names what the tap reached; a replay reaching something else stops there.
TEST_F(DriverScript, AClickReachingOtherThanTheRecordingsEndsTheReplay) {
    // The point 720, 810 is the centre of the dial, and nothing lies at 100, 100. The fourth line
    // claims the dial at the empty point, so the script stops there and the state gets no answer.
    const Outcome run = play("click 720 810 reaching RoomDemo/dial\nclick 100 100 reaching nothing\n"
                             "expect views RoomDemo\nclick 100 100 reaching RoomDemo/dial\nstate\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.out, ElementsAre("ok", "ok", "ok",
                                     "error: " + (dir_.path() / "script.txt").string() +
                                         ":4: the click reaches 'nothing', the recording's reached 'RoomDemo/dial'"));
    // Two presses of the dial record Gotdemodoor, so this expectation fails and the answer lists
    // the flags that are there.
    const Outcome ends = play("press Pushdial\npress Pushdial\nexpect flags -\n");
    EXPECT_THAT(ends.out.back(), HasSubstr(":3: the flags are [Gotdemodoor"));
}

// The keyboard road: Tab focuses the first control in reading order (the picture, highest
// on the wall), Enter taps it; keys that do nothing now say so.
TEST_F(DriverScript, KeysMoveTheFocusAndTapWhatItHolds) {
    // Enter with nothing focused is an error and leaves the focus null. Only after Tab has moved
    // it to the picture does Enter open the close-up.
    const Outcome run = interactive("key Enter\nfocus\nkey Tab\nfocus\nkey Enter\nexpect visible closeup\nkey Left\nkey F1\nkey\n");
    ASSERT_EQ(run.out.size(), 9u) << ::testing::PrintToString(run.out);
    EXPECT_EQ(run.out[0], "error: stdin:1: the key Enter does nothing now");
    EXPECT_EQ(run.out[1], "ok null");
    EXPECT_EQ(run.out[2], "ok");
    // The JSON library writes object keys in sorted order, so handlers come directly before name
    // and a fixed prefix can be compared.
    EXPECT_THAT(run.out[3], StartsWith("ok {\"handlers\":[\"DemoManager.PushopenCloseup\"],\"name\":\"picture\""));
    EXPECT_EQ(run.out[4], "ok");
    EXPECT_EQ(run.out[5], "ok");
    EXPECT_EQ(run.out[6], "error: stdin:7: the key Left does nothing now");
    EXPECT_THAT(run.out[7], StartsWith("error: stdin:8: unknown key 'F1'"));
    EXPECT_EQ(run.out[8], "error: stdin:9: usage: key NAME");
}

// The gamepad road: with nothing focused, A brings the ring to the first control, a second A
// taps it; buttons that do nothing now (no view's arrows here) say so.
TEST_F(DriverScript, PadButtonsMoveTheFocusAndTapWhatItHolds) {
    // The lb button is known but has no effect here, while x is not a button name at all; the two
    // get different errors.
    const Outcome run = interactive("pad lb\npad a\nfocus\npad a\nexpect visible closeup\npad x\npad\n");
    ASSERT_EQ(run.out.size(), 7u) << ::testing::PrintToString(run.out);
    EXPECT_EQ(run.out[0], "error: stdin:1: the pad's lb does nothing now");
    EXPECT_EQ(run.out[1], "ok");
    EXPECT_THAT(run.out[2], StartsWith("ok {\"handlers\":[\"DemoManager.PushopenCloseup\"],\"name\":\"picture\""));
    EXPECT_EQ(run.out[3], "ok");
    EXPECT_EQ(run.out[4], "ok");
    EXPECT_THAT(run.out[5], StartsWith("error: stdin:6: unknown pad button 'x'"));
    EXPECT_EQ(run.out[6], "error: stdin:7: usage: pad BUTTON");
}

TEST_F(DriverScript, BadCommandLinesPrintTheUsageAndExitWithStatusTwo) {
    // The three cases are an unknown option, a value that is not allowed, and an option whose
    // value is missing.
    for (const auto& args : std::vector<std::vector<std::string>>{{"--bogus"}, {"--ads", "maybe"}, {"--headless", "--scene"}}) {
        SCOPED_TRACE(::testing::PrintToString(args));
        const Outcome run = runGame(dir_, args);
        EXPECT_EQ(run.status, 2);
        EXPECT_THAT(run.err, HasSubstr("usage: sunnyvilla"));
        // After a bad command line the usage goes to standard error and standard output stays
        // empty; with --help it goes to standard output.
        EXPECT_TRUE(run.out.empty());
    }
    const Outcome help = runGame(dir_, {"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.out, Contains(StartsWith("usage: sunnyvilla")));
}

}  // namespace
}  // namespace sv::test

namespace sv::test {
namespace {

// The same commands as functions, as play tests call them.
TEST(DriverApi, PlayedLooksAtThePreviousCommandOnly) {
    TempDir dir;
    Options options;
    options.scene = "Demo";
    options.saveDir = dir.path();
    Driver driver(options);
    driver.press("Pushdial");
    EXPECT_TRUE(driver.played("Item"));
    EXPECT_TRUE(driver.played("Item")) << "asking twice is still about the press";
    driver.wait(0.1);
    EXPECT_FALSE(driver.played("Item")) << "the wait played nothing";
    driver.press("Pushdial");
    // Even a single frame is a command of its own, so the press before it is no longer the
    // previous one. The same holds for background() below.
    driver.frames(1);
    EXPECT_FALSE(driver.played("Item"));
    driver.press("Pushdial");
    driver.background();
    EXPECT_FALSE(driver.played("Item"));
}

// Counts that no frame counter can hold are refused, not converted.
TEST(DriverApi, FrameCountsBeyondWhatAnIntHoldsAreErrors) {
    TempDir dir;
    Options options;
    options.scene = "Demo";
    options.saveDir = dir.path();
    Driver driver(options);
    // An int, commonly 32 bits, holds at most 2147483647, and converting a double beyond its range
    // is undefined in C++, so the size must be checked before the conversion.
    EXPECT_EQ(driver.execute("frames 1e12"), "error: N is too large");
    EXPECT_EQ(driver.execute("frames -1e12"), "error: N is too large");
    EXPECT_EQ(driver.execute("wait 1e300"), "error: SECONDS is too large");
    // A refused count leaves the driver working.
    EXPECT_EQ(driver.execute("frames 2"), "ok");
}

// A restart is a relaunch: what was logged before it still counts for `expect log`, and a
// game that cannot start again answers errors instead of crashing the driver.
TEST(DriverApi, RestartKeepsTheRunsLogAndSurvivesAGameThatCannotStart) {
    TempDir dir;
    const std::filesystem::path content = dir.path() / "content";
    // A copy, because the test later overwrites the scene file with broken JSON.
    std::filesystem::copy(SV_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    Options options;
    options.scene = "Demo";
    options.saveDir = dir.path() / "save";
    options.contentDir = content;
    Driver driver(options);
    driver.press("Pushbounce");
    driver.restart();
    // The bounce was logged before the restart, so finding it shows that the log is carried
    // across.
    EXPECT_EQ(driver.execute("expect log bounce up"), "ok");

    // Opening the file for writing empties it first, and the temporary stream closes at the end of
    // the statement, before the restart reads it.
    std::ofstream(content / "Demo" / "scene.json") << "{ broken";
    EXPECT_THAT(driver.execute("restart"), StartsWith("error: the game could not start again"));
    EXPECT_THAT(driver.execute("state"), StartsWith("error: the game is not running"));
    // Quitting still has to work with no game running, so that a script can end normally after a
    // failed restart.
    EXPECT_EQ(driver.execute("quit"), "ok");
}

}  // namespace
}  // namespace sv::test
