// The game as a person starts it: the `sunnyvilla` program in a child process, ended by the
// system (no display, SIGTERM, SIGINT) or by itself, and what its window shows next to what
// the driver's screenshot shows.

#include <SDL2/SDL_image.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/World.h"
#include "app/Driver.h"
#include "app/WindowPlacement.h"
#include "platform/save/SaveStore.h"

extern char** environ;

namespace sv {
namespace {

using test::TempDir;

using namespace std::chrono_literals;

// The environment of this process without the variables named.
std::vector<std::string> environmentWithout(const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        if (std::find(names.begin(), names.end(), name) == names.end()) out.push_back(entry);
    }
    return out;
}

std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

// Whether a child runs in a process group of its own, ended whole with it: what it starts
// (an X server, a capture) then cannot outlive it and hold the test's output open.
enum class Group { Shared, Own };

// A running program whose standard error the test reads.
class Child {
public:
    Child(std::vector<std::string> argv, std::vector<std::string> env = environmentWithout({}), Group group = Group::Shared)
        : ownGroup_(group == Group::Own) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        if (ownGroup_) {
            posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
            posix_spawnattr_setpgroup(&attributes, 0);
        }
        const auto args = pointers(argv);
        const auto vars = pointers(env);
        const int failed = posix_spawnp(&pid_, args[0], &actions, &attributes, args.data(), vars.data());
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        err_ = ends[0];
        if (failed) throw std::runtime_error("cannot start " + argv[0]);
    }
    ~Child() {
        // The whole group, even once its first process has ended: what it left running goes too.
        if (pid_ > 0 && ownGroup_) kill(-pid_, SIGKILL);
        if (pid_ > 0 && !status_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(err_);
    }

    // Reads standard error until a line contains `text`; false at the end or after `limit`.
    bool waitForLine(const std::string& text, std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            if (stderr_.find(text) != std::string::npos) return true;
            if (!readSome(50)) return stderr_.find(text) != std::string::npos;
        }
        return false;
    }

    // The exit status, or nothing if the program is still running after `limit`.
    std::optional<int> wait(std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!status_ && std::chrono::steady_clock::now() < end) {
            int raw = 0;
            if (waitpid(pid_, &raw, WNOHANG) == pid_) status_ = raw;
            else readSome(20);
        }
        drainNow();
        return status_;
    }

    pid_t pid() const { return pid_; }
    const std::string& errorOutput() const { return stderr_; }

private:
    // What is written already, without waiting for more: a program still running, or one
    // whose children hold its standard error, would otherwise keep the test waiting.
    void drainNow() {
        pollfd p{err_, POLLIN, 0};
        while (poll(&p, 1, 0) > 0 && readSome(0)) {
        }
    }

    // False at the end of the stream.
    bool readSome(int timeoutMs) {
        pollfd p{err_, POLLIN, 0};
        if (poll(&p, 1, timeoutMs) <= 0) return true;
        char buffer[4096];
        const ssize_t n = read(err_, buffer, sizeof buffer);
        if (n <= 0) return false;
        stderr_.append(buffer, static_cast<std::size_t>(n));
        return true;
    }

    bool ownGroup_;
    pid_t pid_ = -1;
    int err_ = -1;
    std::string stderr_;
    std::optional<int> status_;
};

bool exitedWith(const std::optional<int>& status, int code) {
    return status && WIFEXITED(*status) && WEXITSTATUS(*status) == code;
}

std::string describe(const std::optional<int>& status) {
    if (!status) return "still running";
    if (WIFEXITED(*status)) return "exited with status " + std::to_string(WEXITSTATUS(*status));
    if (WIFSIGNALED(*status)) return std::string("killed by ") + strsignal(WTERMSIG(*status));
    return "ended oddly";
}

bool onPath(const char* program) {
    Child which({"sh", "-c", std::string("command -v ") + program + " >/dev/null"});
    return exitedWith(which.wait(10s), 0);
}

std::vector<std::string> game(const TempDir& dir, std::vector<std::string> extra = {}) {
    std::vector<std::string> argv = {SV_GAME_BINARY, "--scene", "Demo", "--save-dir", (dir.path() / "save").string()};
    argv.insert(argv.end(), extra.begin(), extra.end());
    return argv;
}

// Sound, speech and screenshots load their libraries when first needed. Here each is
// replaced, through LD_LIBRARY_PATH, by a stand-in that is not it: an empty file, or SDL
// itself under the other library's name. The program must still start (it does not link
// them), and the feature is off with a message naming the library.
enum class StandIn { EmptyFile, OtherLibrary };

std::filesystem::path sdlLibraryFile() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&SDL_GetPlatform), &info) || !info.dli_fname) throw std::runtime_error("SDL has no file");
    return std::filesystem::canonical(info.dli_fname);
}

// A folder of stand-ins for `sonames`, and the environment that puts it first.
std::vector<std::string> environmentWithStandIns(const std::filesystem::path& folder, StandIn standIn,
                                                 const std::vector<std::string>& sonames) {
    std::filesystem::create_directories(folder);
    for (const std::string& soname : sonames) {
        if (standIn == StandIn::EmptyFile) std::ofstream(folder / soname);
        else std::filesystem::create_symlink(sdlLibraryFile(), folder / soname);
    }
    std::vector<std::string> env = environmentWithout({"LD_LIBRARY_PATH", "SDL_AUDIODRIVER"});
    env.push_back("LD_LIBRARY_PATH=" + folder.string());
    env.push_back("SDL_AUDIODRIVER=dummy");
    return env;
}

// What a stand-in makes of a library: it cannot be loaded, or it lacks the function.
std::string failureFor(StandIn standIn, const std::string& soname, const std::string& function) {
    return standIn == StandIn::EmptyFile ? "cannot load " + soname + " (" : soname + " has no " + function + " (";
}

class WithStandIns : public ::testing::TestWithParam<StandIn> {
protected:
    TempDir dir_;
};

TEST_P(WithStandIns, AScreenshotFailsNamingSdlImage) {
    const auto env = environmentWithStandIns(dir_.path() / "lib", GetParam(), {"libSDL2_image-2.0.so.0"});
    const std::filesystem::path shot = dir_.path() / "shot.png";
    std::ofstream(dir_.path() / "script.txt") << "screenshot " << shot.string() << "\n";
    // The driver answers on standard output; the test reads standard error.
    std::vector<std::string> argv = {"sh", "-c", "exec \"$0\" \"$@\" >&2"};
    for (std::string& arg : game(dir_, {"--headless", "--script", (dir_.path() / "script.txt").string()})) argv.push_back(arg);
    Child child(argv, env);
    const auto status = child.wait(30s);
    EXPECT_TRUE(exitedWith(status, 1)) << describe(status) << "\n" << child.errorOutput();
    const std::string answer = "error: " + (dir_.path() / "script.txt").string() + ":1: cannot write " + shot.string() + ": " +
                               failureFor(GetParam(), "libSDL2_image-2.0.so.0", "IMG_SavePNG");
    EXPECT_NE(child.errorOutput().find(answer), std::string::npos) << child.errorOutput();
    EXPECT_FALSE(std::filesystem::exists(shot));
}

// The dummy audio driver opens one device at a time: with sound off, speech gets it.
TEST_P(WithStandIns, TheWindowRunsWithoutSoundOrSpeechNamingTheirLibraries) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: run under xvfb-run (make test)";
    struct Case {
        std::string soname;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"libSDL2_mixer-2.0.so.0", {"Sound is off: " + failureFor(GetParam(), "libSDL2_mixer-2.0.so.0", "Mix_OpenAudioDevice"),
                                    "Speech is on: espeak-ng through the dummy audio driver"}},
        {"libespeak-ng.so.1", {"Audio device open (dummy): sound is on",
                               "Speech is off: " + failureFor(GetParam(), "libespeak-ng.so.1", "espeak_Initialize")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.soname);
        const auto env = environmentWithStandIns(dir_.path() / c.soname, GetParam(), {c.soname});
        Child child(game(dir_, {"--speak", "--exit-after-frames", "5"}), env);
        const auto status = child.wait(20s);
        EXPECT_TRUE(exitedWith(status, 0)) << describe(status) << "\n" << child.errorOutput();
        for (const std::string& expected : c.expected)
            EXPECT_NE(child.errorOutput().find(expected), std::string::npos) << expected << "\n" << child.errorOutput();
    }
}

INSTANTIATE_TEST_SUITE_P(GameProcess, WithStandIns, ::testing::Values(StandIn::EmptyFile, StandIn::OtherLibrary),
                         [](const auto& info) { return info.param == StandIn::EmptyFile ? "EmptyFile" : "OtherLibrary"; });

TEST(GameProcess, WithoutADisplayItSaysSoInOneLineAndEndsWithStatus2) {
    const TempDir dir;
    Child child(game(dir), environmentWithout({"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}));
    const auto status = child.wait(20s);
    EXPECT_TRUE(exitedWith(status, 2)) << describe(status);
    const std::string& out = child.errorOutput();
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    EXPECT_NE(out.find("--headless"), std::string::npos) << out;
}

// Content whose reading fails for a fault not its own (here a link that leads to itself)
// ends the program as malformed content does: one line saying so, and status 1.
TEST(GameProcess, ContentThatCannotBeReadEndsTheRunInOneLineWithStatus1) {
    const TempDir dir;
    const std::filesystem::path content = dir.path() / "content";
    std::filesystem::create_directories(content);
    std::filesystem::create_symlink("loop", content / "loop");
    Child child(game(dir, {"--headless", "--content", content.string()}));
    const auto status = child.wait(20s);
    EXPECT_TRUE(exitedWith(status, 1)) << describe(status) << "\n" << child.errorOutput();
    const std::string& out = child.errorOutput();
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    EXPECT_EQ(out.rfind("sunnyvilla: the content could not be read: ", 0), 0u) << out;
}

class GameWindowProcess : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: run under xvfb-run (make test)";
    }
    TempDir dir_;
};

TEST_F(GameWindowProcess, ExitAfterFramesEndsTheRunByItself) {
    Child child(game(dir_, {"--exit-after-frames", "5"}));
    const auto status = child.wait(20s);
    EXPECT_TRUE(exitedWith(status, 0)) << describe(status) << "\n" << child.errorOutput();
    EXPECT_NE(child.errorOutput().find("Window "), std::string::npos);
}

// The system's way to end a program is orderly, a terminal closed under it too: status 0,
// the flags on disk intact, and what only a quit keeps (the window's place) kept.
TEST_F(GameWindowProcess, SigtermSigintAndSighupEndTheGameCleanlyAndKeepItsFlags) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        std::filesystem::create_directories(dir_.path() / "save");
        std::ofstream(dir_.path() / "save" / SaveStore::kFileName) << R"({"Gotalpha": true, "Gotbeta": true})";
        Child child(game(dir_));
        ASSERT_TRUE(child.waitForLine("Window ", 20s)) << child.errorOutput();
        kill(child.pid(), signal);
        const auto status = child.wait(10s);
        ASSERT_TRUE(exitedWith(status, 0)) << describe(status) << "\n" << child.errorOutput();
        Log log;
        const SaveStore store(dir_.path() / "save", log);
        EXPECT_TRUE(store.has("Gotalpha") && store.has("Gotbeta")) << child.errorOutput();
        EXPECT_EQ(log.count(), 0u) << (log.count() ? log.lines().front().text : "");
        EXPECT_TRUE(std::filesystem::exists(dir_.path() / "save" / kWindowPlacementFile)) << child.errorOutput();
        std::filesystem::remove(dir_.path() / "save" / kWindowPlacementFile);
    }
}

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Png = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Mean colour of a rectangle, 0..1 per channel.
std::array<float, 3> meanColour(const SDL_Surface& s, int x0, int y0, int w, int h) {
    std::array<double, 3> sum{};
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            Uint32 value = 0;
            std::memcpy(&value, static_cast<const Uint8*>(s.pixels) + y * s.pitch + x * s.format->BytesPerPixel, s.format->BytesPerPixel);
            Uint8 r = 0, g = 0, b = 0;
            SDL_GetRGB(value, s.format, &r, &g, &b);
            sum[0] += r, sum[1] += g, sum[2] += b;
        }
    const double n = 255.0 * w * h;
    return {static_cast<float>(sum[0] / n), static_cast<float>(sum[1] / n), static_cast<float>(sum[2] / n)};
}

// What a person sees: the window captured from its own X display next to the driver's
// screenshot of the same state, compared as mean colours of a grid of regions.
TEST_F(GameWindowProcess, TheWindowShowsWhatTheDriversScreenshotShows) {
    if (!onPath("xvfb-run") || !onPath("import")) GTEST_SKIP() << "needs xvfb-run and ImageMagick's import";
    const char* script = R"(
        "$1" --scene Demo --save-dir "$2/save" 2>"$2/game.log" &
        game=$!
        # A game that ends, or never opens its window, ends the capture at once.
        for i in $(seq 200); do
            grep -q '^Window ' "$2/game.log" && break
            kill -0 $game 2>/dev/null || { echo "the game ended before its window opened" >&2; cat "$2/game.log" >&2; exit 3; }
            sleep 0.1
        done
        grep -q '^Window ' "$2/game.log" || { echo "no window after 20 s" >&2; kill -TERM $game; exit 4; }
        # The window is captured once two captures in a row agree: its first frames are drawn.
        import -window Sunnyvilla "$2/window.png"
        for i in $(seq 100); do
            sleep 0.05
            import -window Sunnyvilla "$2/again.png"
            cmp -s "$2/window.png" "$2/again.png" && break
            mv "$2/again.png" "$2/window.png"
        done
        kill -TERM $game
        wait $game)";
    Child capture({"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", "sh", "-c", script, "sh", SV_GAME_BINARY, dir_.path().string()},
                  environmentWithout({}), Group::Own);
    const auto status = capture.wait(60s);
    ASSERT_TRUE(exitedWith(status, 0)) << describe(status) << "\n" << capture.errorOutput();

    Options options;
    options.scene = "Demo";
    options.saveDir = dir_.path() / "driver-save";
    Driver driver(options);
    driver.screenshot((dir_.path() / "driver.png").string());

    const Png window(IMG_Load((dir_.path() / "window.png").c_str())), shot(IMG_Load((dir_.path() / "driver.png").c_str()));
    ASSERT_TRUE(window && shot) << IMG_GetError();
    ASSERT_EQ(window->w * 2, shot->w);
    ASSERT_EQ(window->h * 2, shot->h);
    constexpr int kColumns = 12, kRows = 16;
    const int cw = window->w / kColumns, ch = window->h / kRows;
    float worst = 0;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            const auto a = meanColour(*window, column * cw, row * ch, cw, ch);
            const auto b = meanColour(*shot, column * cw * 2, row * ch * 2, cw * 2, ch * 2);
            for (int i = 0; i < 3; ++i) worst = std::max(worst, std::abs(a[i] - b[i]));
        }
    EXPECT_LT(worst, 0.05f);
    RecordProperty("worstRegionDifference", std::to_string(worst));
}

}  // namespace
}  // namespace sv
