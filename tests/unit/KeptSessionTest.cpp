// Where the player left off, kept over a quit: in a real window (Xvfb under `make test`)
// a game played into the house and closed with the window's close comes back on Continue
// as it was left, and New game leaves none of it (skipped where no display is set); a game
// killed instead of closed comes back from its flags alone.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "app/Driver.h"
#include "app/TappableControls.h"
#include "app/WindowSession.h"
#include "platform/core/Scene.h"
#include "platform/save/SafeFile.h"
#include "platform/save/SessionKeeper.h"
#include "platform/ui/Toggle.h"
#include "tests/support/OnDisplay.h"
#include "tests/support/WindowClick.h"
#include "tests/support/World.h"

extern char** environ;

namespace sv {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using namespace std::chrono_literals;

Options playerOptions(const std::filesystem::path& saveDir) {
    Options o;
    o.saveDir = saveDir;
    o.language = "en";
    o.ads = AdFill::Off;
    return o;
}

class KeptSession : public test::OnDisplay {
protected:
    std::unique_ptr<WindowSession> open() {
        auto session = std::make_unique<WindowSession>(playerOptions(dir_.path() / "save"), WindowConfig{});
        runFor(*session, 1.0);
        return session;
    }
    // Closes the window as its close button does.
    static void closeWindow(std::unique_ptr<WindowSession>& s) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(s->window());
        e.window.event = SDL_WINDOWEVENT_CLOSE;
        s->handle(e);
        EXPECT_FALSE(s->step());
        s.reset();
    }
    static void runFor(WindowSession& s, double seconds) {
        const double until = s.game().runtime().time() + seconds;
        while (s.game().runtime().time() < until) s.step();
    }
    // A click on the control a tap reaches now that calls `handler`.
    static void press(WindowSession& s, const std::string& handler) {
        for (const TappableControl& c : tappableControls(s.game().runtime()))
            for (const std::string& h : c.handlers)
                if (h == handler || h.ends_with("." + handler)) {
                    test::clickAt(s, c.rect.centre());
                    return;
                }
        ADD_FAILURE() << "nothing a tap reaches calls " << handler;
    }
    static void play(WindowSession& s, const std::vector<std::string>& handlers) {
        for (const std::string& h : handlers) press(s, h);
    }
    // An item of the bar tapped once, a moment after the last tap (not a double tap).
    static void select(WindowSession& s, const std::string& item) {
        runFor(s, 0.5);
        press(s, item);
        runFor(s, 0.5);
    }
    // The cover of the hint page the book shows: its handler.
    static std::string coverShown(WindowSession& s) {
        for (const TappableControl& c : tappableControls(s.game().runtime()))
            for (const std::string& h : c.handlers)
                if (h.starts_with("GameManager.Pushh") && h != "GameManager.Pushhintclose") return h;
        return {};
    }
    static SceneObject& object(WindowSession& s, const char* name) { return *s.game().runtime().scene()->find(name); }
    static bool shown(WindowSession& s, const char* name) { return object(s, name).activeInHierarchy(); }
    // Shown by its own flag, whether or not its view is on screen.
    static bool placed(WindowSession& s, const char* name) { return object(s, name).activeSelf(); }
    static bool on(WindowSession& s, const char* toggle) { return object(s, toggle).get<Toggle>()->isOn(); }
    // What the driver's `state` answers: the views, the bar, the flags.
    static nlohmann::json state(WindowSession& s) { return nlohmann::json::parse(Driver::stateOf(s.game())); }
    static void loadWith(WindowSession& s, const char* button) {
        press(s, button);
        runFor(s, 6.5);
        ASSERT_EQ(s.game().runtime().scene()->name(), "SUNNYVILLA");
    }

    std::filesystem::path sessionFile() const { return dir_.path() / "save" / SessionKeeper::kFileName; }
    test::TempDir dir_;
};

TEST_F(KeptSession, TheWindowsCloseKeepsWhereThePlayerLeftOffForContinueAndNewGameDropsIt) {
    // Into the house: the tulip, the lighter and the bath key taken, the tulip placed on the
    // dining table, the fridge lock's first wheel turned twice, a hint uncovered, the lighter
    // in hand, the fridge lock's close-up open.
    auto s = open();
    loadWith(*s, "PushStartButton");
    runFor(*s, 1.0);
    play(*s, {"PushopenBtn", "PushopenBtn2"});
    runFor(*s, 2.2);
    play(*s, {"Pushhowto", "Pushtotulip", "Pushvase1", "Pushitemclose", "PushBackto1"});
    play(*s, {"Pushtoroom2", "Pushtofan1", "Pushnapkin", "Pushnapkinclose", "PushBackto2", "Pushtoroom3", "Pushtohandbag",
              "Pushbaglock", "Pushhb1", "Pushhb1", "Pushhb1", "Pushhb2", "Pushhb2", "Pushhb2", "Pushhb2", "Pushhb2", "Pushhb3",
              "Pushbaglockclose", "Pushbaglid1", "Pushgetlighter", "Pushitemclose", "PushBackto3"});
    press(*s, "Pushtodining");
    select(*s, "Tulipitem");
    play(*s, {"Pushtodiningup", "Pushtulipblue", "PushBacktodining", "Pushtowindow2", "Pushgetbathkey", "Pushitemclose",
              "PushBacktodining", "PushBacktokitchen", "Pushtofridge", "Pushfridgelock", "Pushf1", "Pushf1"});
    press(*s, "PushhintBtn");
    const std::string cover = coverShown(*s);
    ASSERT_FALSE(cover.empty());
    const std::string coverName = "h" + cover.substr(std::string("GameManager.Pushh").size());
    press(*s, cover);
    ASSERT_FALSE(shown(*s, coverName.c_str()));
    press(*s, "Pushhintclose");
    select(*s, "Lighteritem");
    const nlohmann::json left = state(*s);
    ASSERT_THAT(left["items"], UnorderedElementsAre("lighter_item", "bathkey_item")) << left.dump();
    ASSERT_THAT(left["views"], ElementsAre("Roomfridge"));
    ASSERT_TRUE(placed(*s, "tulipmini")) << "the tulip stands on the table";
    ASSERT_TRUE(shown(*s, "fridgelockBig"));
    closeWindow(s);
    ASSERT_TRUE(std::filesystem::exists(sessionFile()));

    // Continue: the same view, bar, selection, placed tulip, dial and uncovered hint.
    s = open();
    EXPECT_TRUE(shown(*s, "Contbutton"));
    loadWith(*s, "PushContinueButton");
    EXPECT_FALSE(std::filesystem::exists(sessionFile())) << "taken: a game killed from now on starts from its flags";
    const nlohmann::json back = state(*s);
    EXPECT_EQ(back["views"], left["views"]);
    EXPECT_EQ(back["items"], left["items"]);
    EXPECT_EQ(back["flags"], left["flags"]);
    EXPECT_TRUE(on(*s, "lightertoggle")) << "the lighter is still in hand";
    EXPECT_TRUE(placed(*s, "tulipmini"));
    EXPECT_TRUE(shown(*s, "fridgelockBig"));
    EXPECT_FALSE(shown(*s, "openPanel"));
    // The wheel stands at 2: one more turn and the other wheels' turns open the lock (3, 5, 2).
    play(*s, {"Pushf1", "Pushf2", "Pushf2", "Pushf2", "Pushf2", "Pushf2", "Pushf3", "Pushf3"});
    EXPECT_TRUE(s->game().save().has("Gotfridgelock"));
    press(*s, "Pushfridgelockclose");
    press(*s, "PushhintBtn");
    EXPECT_FALSE(shown(*s, coverName.c_str())) << "the hint stays uncovered";
    press(*s, "Pushhintclose");
    closeWindow(s);
    ASSERT_TRUE(std::filesystem::exists(sessionFile()));

    // New game: none of it.
    s = open();
    press(*s, "PushStartButton");
    loadWith(*s, "PushYesbtn");
    EXPECT_FALSE(std::filesystem::exists(sessionFile()));
    const nlohmann::json fresh = state(*s);
    EXPECT_THAT(fresh["views"], ElementsAre("Room1"));
    EXPECT_TRUE(fresh["items"].empty()) << fresh.dump();
    EXPECT_THAT(fresh["flags"], ElementsAre("Gotlemongamestart"));
    EXPECT_FALSE(placed(*s, "tulipmini"));
    EXPECT_TRUE(shown(*s, "openPanel"));
}

// The game headless in a process of its own, reading `script`; killed when it goes.
class GameProcess {
public:
    GameProcess(const std::filesystem::path& saveDir, const std::filesystem::path& script) {
        std::vector<std::string> argv = {SV_GAME_BINARY, "--headless", "--ads", "off", "--lang", "en", "--save-dir",
                                         saveDir.string(), "--script", script.string()};
        std::vector<char*> args;
        for (std::string& a : argv) args.push_back(a.data());
        args.push_back(nullptr);
        if (posix_spawn(&pid_, args[0], nullptr, nullptr, args.data(), environ) != 0) pid_ = -1;
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    ~GameProcess() { kill(); }
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    bool started() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
};

bool saveHolds(const std::filesystem::path& dir, const std::string& flag) {
    const FileRead read = readWholeFile(dir / SaveStore::kFileName, SaveStore::kMaxFileBytes);
    return read.error.empty() && read.contents.find("\"" + flag + "\"") != std::string::npos;
}

// A session kept by a quit and taken by Continue in a game that is then killed with
// SIGKILL: the next Continue starts from the flags, as before sessions were kept.
TEST(KeptSessionKilled, AGameKilledInsteadOfClosedContinuesFromItsFlagsAlone) {
    const test::TempDir dir;
    const std::filesystem::path save = dir.path() / "save";
    {
        Driver d(playerOptions(save));
        d.press("PushStartButton");
        d.wait(7.5);
        d.press("PushopenBtn");
        d.press("PushopenBtn2");
        d.wait(2.2);
        for (const char* handler : {"Pushhowto", "Pushtotulip", "Pushvase1", "Pushitemclose"}) d.press(handler);
        d.relaunch();
    }
    ASSERT_TRUE(std::filesystem::exists(save / SessionKeeper::kFileName));
    const std::filesystem::path script = dir.path() / "continue-then-killed.script";
    std::ofstream(script) << "wait 1\npress PushContinueButton\nwait 6.5\nexpect visible tulip_item\n"
                             "press PushBackto1\npress Pushtoroom2\npress Pushtofan1\npress Pushnapkin\nwait 100000\n";
    {
        GameProcess game(save, script);
        ASSERT_TRUE(game.started());
        const auto until = std::chrono::steady_clock::now() + 60s;
        while (!saveHolds(save, "Gotnapkin") && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(20ms);
        ASSERT_TRUE(saveHolds(save, "Gotnapkin")) << "the game to be killed got as far as the napkin";
        game.kill();
    }
    EXPECT_FALSE(std::filesystem::exists(save / SessionKeeper::kFileName));
    Driver d(playerOptions(save));
    d.press("PushContinueButton");
    d.wait(6.5);
    const nlohmann::json state = nlohmann::json::parse(d.stateJson());
    EXPECT_THAT(state["views"], ElementsAre("Room1"));
    EXPECT_TRUE(state["items"].empty()) << state.dump();
    EXPECT_TRUE(d.flag("Gotnapkin"));
}

}  // namespace
}  // namespace sv
