// The desktop's own part of the window on a real display (Xvfb under `make test`): keys,
// full screen, Ctrl+Q, the window's placement kept between runs, and a recorded session
// replayed headless. Skipped where no display is set.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Driver.h"
#include "app/WindowSession.h"
#include "platform/ui/Image.h"
#include "tests/fixtures/RecordedReplay.h"
#include "tests/support/OnDisplay.h"
#include "tests/support/World.h"

namespace sv {
namespace {

using ::testing::HasSubstr;
using test::TempDir;

// Drives a WindowSession in a real SDL window and checks what keys, clicks, resizing and full
// screen do to it, then whether what it recorded replays in a headless Driver. A test opens a
// session with open(), which has already run one step, and feeds it in two ways: press() hands a
// key event straight to handle(), while click() pushes a mouse event onto SDL's queue for the
// following step(). Runs within a test hand state on through files under dir_, namely the
// placement file and the recording. Sessions therefore sit in their own blocks where a later part
// reads what an earlier one leaves behind.
class DesktopWindow : public test::OnDisplay {
protected:

    Options options() const {
        Options o;
        o.scene = "Demo";
        o.saveDir = dir_.path() / "save";
        return o;
    }
    std::filesystem::path placementFile() const { return dir_.path() / "save" / kWindowPlacementFile; }
    // Only with remember does the session get this test's placement file. The one step means that
    // a frame has been handled before the test looks at the window or sends it input.
    std::unique_ptr<WindowSession> open(const Options& o, bool remember = false) {
        WindowConfig config;
        if (remember) config.desktop.placementFile = placementFile();
        auto session = std::make_unique<WindowSession>(o, config);
        session->step();
        return session;
    }

    // Fields not set here are zero, among them the repeat count, so the event reads as a first
    // press and not as auto-repeat.
    static SDL_Event keyDown(WindowSession& s, SDL_Keycode key, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(s.window());
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        return e;
    }
    // A key handed straight to the session, then a frame.
    static void press(WindowSession& s, SDL_Keycode key, Uint16 mod = KMOD_NONE) {
        s.handle(keyDown(s, key, mod));
        s.step();
    }
    // A left click where the reference point shows, pushed through SDL as a real one comes.
    static void click(WindowSession& s, const char* name) {
        // The object's rectangle is in reference coordinates; the letterbox maps its centre to
        // window coordinates, so the click lands on it at any window size. The name must belong to
        // an object of the current scene.
        const Vec2 at = s.letterbox().toWindow(s.game().runtime().scene()->find(name)->screenRect().centre());
        SDL_Event e{};
        // The release alone is sent, with no button-down before it; that is enough for a click
        // here.
        e.type = SDL_MOUSEBUTTONUP;
        e.button.windowID = SDL_GetWindowID(s.window());
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = SDL_RELEASED;
        // SDL's mouse coordinates are whole numbers. Rounding keeps the point nearest to the
        // centre, so 359.7 gives 360 where a bare cast would give 359.
        e.button.x = static_cast<Sint32>(std::lround(at.x));
        e.button.y = static_cast<Sint32>(std::lround(at.y));
        SDL_PushEvent(&e);
        s.step();
    }
    static void runFor(WindowSession& s, double seconds) {
        // The limit is measured in game time, not wall-clock time, and the loop ends with the
        // first step that reaches it, so a run may overshoot by part of a step.
        const double until = s.game().runtime().time() + seconds;
        while (s.game().runtime().time() < until) s.step();
    }
    static bool shown(WindowSession& s, const char* name) { return s.game().runtime().scene()->find(name)->activeInHierarchy(); }
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so this is true for
    // either kind of full screen.
    static bool fullScreen(WindowSession& s) { return (SDL_GetWindowFlags(s.window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

    // As a fixture member it outlives the sessions local to a test body, so the directory is still
    // there while they close.
    TempDir dir_;
};

TEST_F(DesktopWindow, TabAndEnterTapTheFocusedControlAndCtrlQQuits) {
    const auto session = open(options());
    press(*session, SDLK_TAB);
    // This has to be an ASSERT, since the next line dereferences the focused object.
    ASSERT_TRUE(session->desktop().keys().focused(session->game().runtime()));
    EXPECT_EQ(session->desktop().keys().focused(session->game().runtime())->name, "picture");
    press(*session, SDLK_RETURN);
    EXPECT_TRUE(shown(*session, "closeup"));
    press(*session, SDLK_q);  // a plain q is nothing
    EXPECT_TRUE(session->step());
    // The key goes in through handle() and not press(), because press() would run the step itself
    // and drop the return value that tells whether the session goes on.
    session->handle(keyDown(*session, SDLK_q, KMOD_LCTRL));
    EXPECT_FALSE(session->step());
}

TEST_F(DesktopWindow, F11TogglesFullScreen) {
    const auto session = open(options());
    ASSERT_FALSE(fullScreen(*session));
    press(*session, SDLK_F11);
    EXPECT_TRUE(fullScreen(*session));
    press(*session, SDLK_F11);
    EXPECT_FALSE(fullScreen(*session));
}

TEST_F(DesktopWindow, TheWindowKeepsItsSizeAndFullScreenBetweenRuns) {
    {
        // Three runs share one placement file. Each of the first two closes at the end of its
        // block, before the next opens: the first leaves a size of 700 by 820, the second leaves
        // full screen on.
        const auto session = open(options(), true);
        SDL_SetWindowSize(session->window(), 700, 820);
        // The frames after the resize let the session take in SDL's size event before it closes.
        runFor(*session, 0.3);
    }
    {
        const auto session = open(options(), true);
        int w = 0, h = 0;
        SDL_GetWindowSize(session->window(), &w, &h);
        EXPECT_EQ(w, 700);
        EXPECT_EQ(h, 820);
        press(*session, SDLK_F11);
    }
    const auto session = open(options(), true);
    EXPECT_TRUE(fullScreen(*session));
}

TEST_F(DesktopWindow, AWindowTallerThanTheScreenOpensFittedToIt) {
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    // Twice the usable height cannot fit. With 900 usable rows the window asked for is 900 wide
    // and 1800 tall.
    const int tooTall = usable.h * 2;
    const auto sizeOf = [](const WindowSession& s) {
        WindowSize size;
        SDL_GetWindowSize(s.window(), &size.width, &size.height);
        return size;
    };
    // A window lies wholly on the screen exactly when its intersection with the usable area is the
    // window itself. On an area starting at y 0, a window at y -100 and 800 tall is cut to 700
    // rows, so the rectangles differ.
    const auto onScreen = [&usable](const WindowSession& s) {
        SDL_Rect placed{};
        SDL_GetWindowPosition(s.window(), &placed.x, &placed.y);
        SDL_GetWindowSize(s.window(), &placed.w, &placed.h);
        SDL_Rect inside{};
        return SDL_IntersectRect(&placed, &usable, &inside) && SDL_RectEquals(&inside, &placed);
    };
    const auto fitted = fitOnScreen({tooTall / 2, tooTall}, {usable.w, usable.h});
    // The expected size comes from fitOnScreen() itself, so this makes sure that the result really
    // is shorter than the screen before the sessions are compared with it.
    ASSERT_LT(fitted.height, usable.h);
    {
        WindowConfig config;
        config.width = tooTall / 2;
        config.height = tooTall;
        // Built directly because open() takes no size, and measured without a step, so the fitting
        // must be done once the constructor returns.
        const WindowSession session(options(), config);
        EXPECT_EQ(sizeOf(session), fitted) << "on a first run";
        EXPECT_TRUE(onScreen(session));
    }
    std::filesystem::create_directories(placementFile().parent_path());
    // Both the size and the position need correcting: with 900 usable rows the window would reach
    // from y -900 to 900. The temporary stream is closed at the end of the statement, so the file
    // is complete before open() reads it.
    std::ofstream(placementFile()) << nlohmann::json{{"x", 0}, {"y", -usable.h}, {"width", tooTall / 2}, {"height", tooTall},
                                                     {"fullScreen", false}};
    const auto session = open(options(), true);
    EXPECT_EQ(sizeOf(*session), fitted) << "kept from a run on a larger screen";
    EXPECT_TRUE(onScreen(*session));
}

TEST_F(DesktopWindow, ABadPlacementFileIsIgnoredWithOneLine) {
    std::filesystem::create_directories(placementFile().parent_path());
    // This is well-formed JSON with wrong contents: y is a string and height is absent. The width
    // of 5 must not be taken over either, which the check against the default width shows.
    std::ofstream(placementFile()) << R"({"x": 10, "y": "far", "width": 5})";
    const auto session = open(options(), true);
    int w = 0, h = 0;
    SDL_GetWindowSize(session->window(), &w, &h);
    EXPECT_EQ(w, WindowConfig{}.width);
    int lines = 0;
    // Each comparison adds 0 or 1, so the total catches both a silent fallback and a message that
    // is repeated.
    for (const LogLine& line : session->game().log().lines()) lines += line.text.find("Window settings") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

// A session played in the window with clicks and keys, recorded, replays headless to the
// same state.
TEST_F(DesktopWindow, ARecordedSessionReplaysHeadlessToTheSameState) {
    Options o = options();
    o.record = dir_.path() / "session.txt";
    // These outlive the session because the recording is read once the session has closed, while
    // the state has to be taken while it is still open.
    std::string windowState, windowDial;
    {
        const auto session = open(o);
        runFor(*session, 0.2);
        click(*session, "dial");
        runFor(*session, 0.1);
        click(*session, "lemon");
        press(*session, SDLK_TAB);
        press(*session, SDLK_TAB);
        runFor(*session, 0.2);
        press(*session, SDLK_RETURN);
        click(*session, "dial");
        runFor(*session, 0.3);
        press(*session, SDLK_TAB);
        press(*session, SDLK_RETURN);
        runFor(*session, 0.2);
        windowState = Driver::stateOf(session->game());
        windowDial = session->game().runtime().scene()->find("dial")->get<Image>()->sprite.get()->name;
    }
    const std::string script = testing::recordingOf(*o.record);
    EXPECT_THAT(script, HasSubstr("click "));
    EXPECT_THAT(script, HasSubstr("key Tab\n"));
    EXPECT_THAT(script, HasSubstr("wait "));

    Options replayed = options();
    // A save directory of its own lets the replay start without what the recorded session saved.
    replayed.saveDir = dir_.path() / "replay";
    Driver driver(replayed);
    std::string answers;
    ASSERT_EQ(testing::replay(driver, script, answers), 0) << answers;

    // Time is left out because the two clocks stop at different moments; it is checked separately
    // below with a tolerance of half a second.
    EXPECT_EQ(testing::stateWithoutTime(driver.stateJson()), testing::stateWithoutTime(windowState));
    EXPECT_EQ(driver.object("dial").get<Image>()->sprite.get()->name, windowDial);
    // The recording runs on to the session's end, which comes after the state was read.
    EXPECT_GE(nlohmann::json::parse(driver.stateJson())["time"].get<double>(),
              nlohmann::json::parse(windowState)["time"].get<double>() - 0.5);
}


// The lines of a file.
std::vector<std::string> linesOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    // getline drops the line ends, which replay() puts back. A file that cannot be opened gives an
    // empty list.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The options the recording's header names for its replay, on another save directory.
Options replayOptionsOf(const std::vector<std::string>& recording, const std::filesystem::path& saveDir) {
    for (const std::string& line : recording) {
        const auto from = line.find("sunnyvilla --headless");
        if (from == std::string::npos) continue;
        // The arguments start after the program name and stop before --script, as the caller feeds
        // the script itself. A header with "sunnyvilla --headless --offline --script x" yields
        // --headless and --offline. Splitting on white space means that no argument may contain a
        // space.
        std::istringstream words(line.substr(from + std::string("sunnyvilla").size()));
        std::vector<std::string> args;
        for (std::string word; words >> word && word != "--script";) args.push_back(word);
        Options o = parseOptions(args);
        o.saveDir = saveDir;
        return o;
    }
    throw std::runtime_error("the recording names no replay");
}

int replay(const Options& o, const std::vector<std::string>& recording, std::string& answers) {
    std::string script;
    // One line end per entry keeps the driver's line numbers in step with the list: entry i is
    // line i + 1. The name session.txt, passed below, is what its errors put before that number.
    for (const std::string& line : recording) script += line + "\n";
    Driver driver(o);
    std::istringstream in(script);
    std::ostringstream out;
    const int status = runDriverScript(driver, in, out, true, "session.txt");
    answers = out.str();
    return status;
}

// The real game in the window from its title to the opening's last button, whose tap starts
// the opening's timed end; the window is closed after it has run. The recording replays
// headless to the same flags and views, and against content where that button has moved it
// fails at the click, naming the line.
TEST_F(DesktopWindow, ASessionWhoseLastTapStartsSomethingTimedReplaysToItsEnd) {
    Options o;
    o.saveDir = dir_.path() / "save";
    // Language, ads and network are fixed so that the run does not depend on the machine. The ads
    // and offline choices must come back in the recording's header, which is checked below.
    o.language = "en";
    o.ads = AdFill::Off;
    o.offline = true;
    o.record = dir_.path() / "session.txt";
    std::string windowState;
    {
        const auto session = open(o);
        runFor(*session, 0.3);
        click(*session, "Startbutton");
        runFor(*session, 6.5);
        ASSERT_EQ(session->game().runtime().scene()->name(), "SUNNYVILLA");
        click(*session, "openBtn");
        runFor(*session, 0.5);
        click(*session, "openBtn2");
        // The wait after the last tap has to cover the opening's timed end, or the flag asserted
        // below would not be in the state yet.
        runFor(*session, 3.0);
        windowState = Driver::stateOf(session->game());
    }
    ASSERT_THAT(windowState, HasSubstr("Gotlemonopening")) << "the opening ran to its end in the window";
    const std::vector<std::string> recording = linesOf(*o.record);
    const std::string all = [&] {
        std::string text;
        for (const auto& line : recording) text += line + "\n";
        return text;
    }();
    EXPECT_THAT(all, HasSubstr("--ads off --consent-region other --offline"));
    // The recording closes with an expectation on the flags, so a replay that stops short of the
    // timed end fails by itself.
    EXPECT_THAT(recording.back(), HasSubstr("expect flags"));
    EXPECT_THAT(recording.back(), HasSubstr("Gotlemonopening"));

    std::string answers;
    const Options replayed = replayOptionsOf(recording, dir_.path() / "replay");
    ASSERT_EQ(replay(replayed, recording, answers), 0) << answers;

    // The same recording against content where the opening's last button sits elsewhere.
    const std::filesystem::path changed = dir_.path() / "content";
    // The content is copied because the test edits opening.json, and the source tree must stay as
    // it is.
    std::filesystem::copy(SV_CONTENT_DIR, changed, std::filesystem::copy_options::recursive);
    const std::filesystem::path opening = changed / "SUNNYVILLA" / "opening.json";
    std::string text;
    {
        std::ifstream in(opening);
        std::stringstream all;
        all << in.rdbuf();
        text = all.str();
    }
    const std::string before = R"("name": "openBtn2", "active": false, "pos": [0, -690])";
    // The edit depends on this exact text. If the content is reworded the test stops here, before
    // replace() would throw on npos.
    ASSERT_NE(text.find(before), std::string::npos);
    text.replace(text.find(before), before.size(), R"("name": "openBtn2", "active": false, "pos": [0, 300])");
    std::ofstream(opening) << text;
    // Zero means not found, as the driver counts lines from 1. A match at index 11 gives 12, and
    // the error must then start with "error: session.txt:12:".
    std::size_t clickLine = 0;
    for (std::size_t i = 0; i < recording.size(); ++i)
        if (recording[i].find("reaching") != std::string::npos && recording[i].find("openBtn2") != std::string::npos) clickLine = i + 1;
    ASSERT_GT(clickLine, 0u);
    Options elsewhere = replayOptionsOf(recording, dir_.path() / "replay-changed");
    elsewhere.contentDir = changed;
    EXPECT_EQ(replay(elsewhere, recording, answers), 1);
    EXPECT_THAT(answers, HasSubstr("error: session.txt:" + std::to_string(clickLine) + ": the click reaches"));
}

}  // namespace
}  // namespace sv
