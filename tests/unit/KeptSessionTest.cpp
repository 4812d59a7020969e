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

// Where a player of either front end gets to: `P` presses what calls a handler, waits and
// reads the game, as the window (clicks) or the driver (taps) does.
template <class P>
struct PlayerMoves {
    P& p;
    void play(const std::vector<std::string>& handlers) {
        for (const std::string& h : handlers) p.press(h);
    }
    // An item of the bar tapped once, a moment after the last tap (not a double tap).
    void select(const std::string& item) {
        p.wait(0.5);
        p.press(item);
        p.wait(0.5);
    }
    // The cover of the hint page the book shows: its handler.
    std::string coverShown() {
        for (const TappableControl& c : tappableControls(p.game().runtime()))
            for (const std::string& h : c.handlers)
                if (h.starts_with("GameManager.Pushh") && h != "GameManager.Pushhintclose") return h;
        return {};
    }
    // Into the house from a new game's opening: the tulip, the lighter and the bath key taken,
    // the tulip placed on the dining table, the fridge lock's first wheel turned twice, a
    // hint uncovered (its cover's name answered), the lighter in hand, the fridge lock's
    // close-up open.
    std::string intoTheHouse() {
        play({"PushopenBtn", "PushopenBtn2"});
        p.wait(2.2);
        play({"Pushhowto", "Pushtotulip", "Pushvase1", "Pushitemclose", "PushBackto1"});
        play({"Pushtoroom2", "Pushtofan1", "Pushnapkin", "Pushnapkinclose", "PushBackto2", "Pushtoroom3", "Pushtohandbag",
              "Pushbaglock", "Pushhb1", "Pushhb1", "Pushhb1", "Pushhb2", "Pushhb2", "Pushhb2", "Pushhb2", "Pushhb2", "Pushhb3",
              "Pushbaglockclose", "Pushbaglid1", "Pushgetlighter", "Pushitemclose", "PushBackto3"});
        p.press("Pushtodining");
        select("Tulipitem");
        play({"Pushtodiningup", "Pushtulipblue", "PushBacktodining", "Pushtowindow2", "Pushgetbathkey", "Pushitemclose",
              "PushBacktodining", "PushBacktokitchen", "Pushtofridge", "Pushfridgelock", "Pushf1", "Pushf1"});
        p.press("PushhintBtn");
        const std::string cover = coverShown();
        EXPECT_FALSE(cover.empty());
        if (cover.empty()) return {};
        const std::string coverName = "h" + cover.substr(std::string("GameManager.Pushh").size());
        p.press(cover);
        EXPECT_FALSE(shown(coverName));
        p.press("Pushhintclose");
        select("Lighteritem");
        return coverName;
    }
    SceneObject& object(const std::string& name) { return *p.game().runtime().scene()->find(name); }
    bool shown(const std::string& name) { return object(name).activeInHierarchy(); }
    // Shown by its own flag, whether or not its view is on screen.
    bool placed(const std::string& name) { return object(name).activeSelf(); }
    bool on(const std::string& toggle) { return object(toggle).template get<Toggle>()->isOn(); }
    // What the driver's `state` answers: the views, the bar, the flags.
    nlohmann::json state() { return nlohmann::json::parse(Driver::stateOf(p.game())); }
    void expectLeftInTheHouse(const nlohmann::json& left) {
        ASSERT_THAT(left["items"], UnorderedElementsAre("lighter_item", "bathkey_item")) << left.dump();
        ASSERT_THAT(left["views"], ElementsAre("Roomfridge"));
        ASSERT_TRUE(placed("tulipmini")) << "the tulip stands on the table";
        ASSERT_TRUE(shown("fridgelockBig"));
    }
    // Back as `left`: the same view, bar, selection, placed tulip and uncovered hint; the
    // dial stands at 2, so one more turn and the other wheels' turns open the lock (3, 5, 2).
    void expectBackInTheHouse(const nlohmann::json& left, const std::string& coverName) {
        const nlohmann::json back = state();
        EXPECT_EQ(back["views"], left["views"]);
        EXPECT_EQ(back["items"], left["items"]);
        EXPECT_EQ(back["flags"], left["flags"]);
        EXPECT_TRUE(on("lightertoggle")) << "the lighter is still in hand";
        EXPECT_TRUE(placed("tulipmini"));
        EXPECT_TRUE(shown("fridgelockBig"));
        EXPECT_FALSE(shown("openPanel"));
        play({"Pushf1", "Pushf2", "Pushf2", "Pushf2", "Pushf2", "Pushf2", "Pushf3", "Pushf3"});
        EXPECT_TRUE(p.game().save().has("Gotfridgelock"));
        p.press("Pushfridgelockclose");
        p.press("PushhintBtn");
        EXPECT_FALSE(shown(coverName)) << "the hint stays uncovered";
        p.press("Pushhintclose");
    }
    // A new game's start: none of it.
    void expectFresh() {
        const nlohmann::json fresh = state();
        EXPECT_THAT(fresh["views"], ElementsAre("Room1"));
        EXPECT_TRUE(fresh["items"].empty()) << fresh.dump();
        EXPECT_THAT(fresh["flags"], ElementsAre("Gotlemongamestart"));
        EXPECT_FALSE(placed("tulipmini"));
        EXPECT_TRUE(shown("openPanel"));
    }
};

// The window, clicked as a person clicks it.
struct WindowPlayer {
    WindowSession& s;
    Game& game() { return s.game(); }
    void wait(double seconds) {
        const double until = s.game().runtime().time() + seconds;
        while (s.game().runtime().time() < until) s.step();
    }
    // A click on the control a tap reaches now that calls `handler`.
    void press(const std::string& handler) {
        for (const TappableControl& c : tappableControls(s.game().runtime()))
            for (const std::string& h : c.handlers)
                if (h == handler || h.ends_with("." + handler)) {
                    test::clickAt(s, c.rect.centre());
                    return;
                }
        ADD_FAILURE() << "nothing a tap reaches calls " << handler;
    }
};

// The headless driver, tapping.
struct DriverPlayer {
    Driver& d;
    Game& game() { return d.game(); }
    void wait(double seconds) { d.wait(seconds); }
    void press(const std::string& handler) { d.press(handler); }
};

class KeptSession : public test::OnDisplay {
protected:
    std::unique_ptr<WindowSession> open() {
        auto session = std::make_unique<WindowSession>(playerOptions(dir_.path() / "save"), WindowConfig{});
        WindowPlayer{*session}.wait(1.0);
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
    static void loadWith(WindowSession& s, const char* button) {
        WindowPlayer player{s};
        player.press(button);
        player.wait(6.5);
        ASSERT_EQ(s.game().runtime().scene()->name(), "SUNNYVILLA");
    }

    std::filesystem::path sessionFile() const { return dir_.path() / "save" / SessionKeeper::kFileName; }
    test::TempDir dir_;
};

TEST_F(KeptSession, TheWindowsCloseKeepsWhereThePlayerLeftOffForContinueAndNewGameDropsIt) {
    auto s = open();
    loadWith(*s, "PushStartButton");
    WindowPlayer{*s}.wait(1.0);
    WindowPlayer player{*s};
    PlayerMoves<WindowPlayer> moves{player};
    const std::string coverName = moves.intoTheHouse();
    ASSERT_FALSE(coverName.empty());
    const nlohmann::json left = moves.state();
    moves.expectLeftInTheHouse(left);
    closeWindow(s);
    ASSERT_TRUE(std::filesystem::exists(sessionFile()));

    // Continue: the same view, bar, selection, placed tulip, dial and uncovered hint.
    s = open();
    WindowPlayer again{*s};
    PlayerMoves<WindowPlayer> back{again};
    EXPECT_TRUE(back.shown("Contbutton"));
    loadWith(*s, "PushContinueButton");
    EXPECT_FALSE(std::filesystem::exists(sessionFile())) << "taken: a game killed from now on starts from its flags";
    back.expectBackInTheHouse(left, coverName);
    closeWindow(s);
    ASSERT_TRUE(std::filesystem::exists(sessionFile()));

    // New game: none of it.
    s = open();
    WindowPlayer anew{*s};
    anew.press("PushStartButton");
    loadWith(*s, "PushYesbtn");
    EXPECT_FALSE(std::filesystem::exists(sessionFile()));
    PlayerMoves<WindowPlayer>{anew}.expectFresh();
}

// The menu's way back to the title keeps the session as closing the window does, within one
// run: Continue brings it back, with the menu as it was left; New game drops it.
TEST(KeptSessionOverTheTitle, TheMenusWayToTheTitleKeepsWhereThePlayerLeftOffForContinueAndNewGameDropsIt) {
    const test::TempDir dir;
    const std::filesystem::path file = dir.path() / "save" / SessionKeeper::kFileName;
    Driver d(playerOptions(dir.path() / "save"));
    DriverPlayer player{d};
    PlayerMoves<DriverPlayer> moves{player};
    const auto toTheTitle = [&] {
        d.press("PushsetBtn");
        d.press("PushbackBtn");
        d.wait(1.0);
        ASSERT_EQ(d.sceneName(), "TitleScene");
    };
    const auto loadWith = [&](const char* button) {
        d.press(button);
        d.wait(6.5);
        ASSERT_EQ(d.sceneName(), "SUNNYVILLA");
    };
    d.wait(1.0);
    loadWith("PushStartButton");
    d.wait(1.0);
    const std::string coverName = moves.intoTheHouse();
    ASSERT_FALSE(coverName.empty());
    const nlohmann::json left = moves.state();
    moves.expectLeftInTheHouse(left);
    toTheTitle();
    ASSERT_TRUE(std::filesystem::exists(file));

    EXPECT_TRUE(d.visible("Contbutton"));
    loadWith("PushContinueButton");
    EXPECT_FALSE(std::filesystem::exists(file)) << "taken: a game killed from now on starts from its flags";
    EXPECT_TRUE(moves.shown("menuPanel")) << "the menu is as it was left";
    d.press("PushcloseBtn");
    moves.expectBackInTheHouse(left, coverName);
    toTheTitle();
    ASSERT_TRUE(std::filesystem::exists(file));

    d.press("PushStartButton");
    loadWith("PushYesbtn");
    EXPECT_FALSE(std::filesystem::exists(file));
    moves.expectFresh();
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
