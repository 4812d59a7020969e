// Loading the main scene as authored: every object, component and binding of
// content/SUNNYVILLA built, then its first frame, which starts it (target: at most 20 ms).
// Once from the descriptions read at program start, as every scene change does, and once
// from the files, reading and checking all of the content as the program start does.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/Game.h"

namespace {

void BM_LoadMainScene(benchmark::State& state) {
    const auto saveDir = std::filesystem::temp_directory_path() / "sv-main-scene-load-bench";
    sv::Options options;
    options.saveDir = saveDir;
    options.scene = "SUNNYVILLA";
    {
        sv::Game game(options, sv::FrontEnd::Headless);
        double now = 0;
        for (auto _ : state) {
            game.runtime().loadScene("SUNNYVILLA");
            game.frame(now += 1.0 / 60);
        }
    }
    std::filesystem::remove_all(saveDir);
}
BENCHMARK(BM_LoadMainScene)->Unit(benchmark::kMillisecond);

void BM_LoadMainSceneFromFiles(benchmark::State& state) {
    const auto saveDir = std::filesystem::temp_directory_path() / "sv-main-scene-files-bench";
    sv::Options options;
    options.saveDir = saveDir;
    options.scene = "SUNNYVILLA";
    for (auto _ : state) {
        sv::Game game(options, sv::FrontEnd::Headless);
        game.frame(0);
    }
    std::filesystem::remove_all(saveDir);
}
BENCHMARK(BM_LoadMainSceneFromFiles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
