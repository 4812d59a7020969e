// From process start to the first frame shown: `sunnyvilla --exit-after-frames 1` in the
// largest scene, timed as a whole process (start, content, fonts, window, first frame,
// orderly exit). Needs a display: `make bench` runs it under xvfb-run when there is none.
// Argument 1: with a (dummy) sound device, so the mixer opens and synthesis starts too.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The scene folder with the most content, SUNNYVILLA once it exists.
std::string largestScene() {
    std::string best;
    std::uintmax_t bestSize = 0;
    for (const auto& entry : fs::directory_iterator(SV_CONTENT_DIR)) {
        if (!fs::exists(entry.path() / "scene.json")) continue;
        std::uintmax_t size = 0;
        for (const auto& file : fs::recursive_directory_iterator(entry.path())) size += file.is_regular_file() ? file.file_size() : 0;
        if (size > bestSize) bestSize = size, best = entry.path().filename().string();
    }
    return best;
}

int runOnce(const std::string& scene, const fs::path& saveDir, bool withSound) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    if (withSound) env.emplace_back("SDL_AUDIODRIVER=dummy");
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string args[] = {SV_GAME_BINARY, "--scene", scene, "--save-dir", saveDir.string(), "--exit-after-frames", "1"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_StartToFirstFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display (run under xvfb-run)");
        return;
    }
    const std::string scene = largestScene();
    const fs::path saveDir = fs::temp_directory_path() / "sv-bench-startup";
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const int status = runOnce(scene, saveDir, state.range(0) != 0);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (status != 0) {
            state.SkipWithError("the game did not exit with status 0");
            break;
        }
    }
    fs::remove_all(saveDir);
    state.SetLabel(scene + ", goal 0.06 x an empty Godot project (make compare)");
}
BENCHMARK(BM_StartToFirstFrame)->Arg(0)->Arg(1)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
