// One headless frame of the main scene as authored, idle and with the timed parts of the last
// stretch at work: two clock timers running at once (the clock lock reopened every 2 s, each
// timer 4 s long) and the pan sequence three lights in. Target: the busy frame stays within
// 50 µs, and no measurable cost above the idle frame.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string_view>

#include "app/Game.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kFramesBetweenClockOpenings = 120;

// Taps a button of the scene the way the player's tap ends: its click event.
void tap(sv::Game& game, std::string_view name, int times = 1) {
    const sv::Button* button = game.runtime().scene()->find(name)->get<sv::Button>();
    for (int t = 0; t < times; ++t) button->onClick.invoke();
}

void BM_HeadlessFrame(benchmark::State& state) {
    const bool busy = state.range(0) != 0;
    const auto saveDir = std::filesystem::temp_directory_path() / "sv-town-sequences-bench";
    std::filesystem::remove_all(saveDir);
    sv::Options options;
    options.saveDir = saveDir;
    options.scene = "SUNNYVILLA";
    {
        sv::Game game(options, sv::FrontEnd::Headless);
        double now = 0;
        game.frame(now);
        if (busy) {
            game.save().record("Gotdomino");
            game.save().record("Gotpanmemo");
            tap(game, "clo1");
            tap(game, "clo2", 3);
            tap(game, "clo3", 5);  // the code: the first timer starts
            for (const char* picture : {"pan1", "pan2", "pan3"}) tap(game, picture);  // the dial on picture 4
            tap(game, "panbtn");
            for (const char* picture : {"pan4", "pan1", "pan2"}) tap(game, picture);  // on 3
            tap(game, "panbtn");
            for (const char* picture : {"pan3", "pan4"}) tap(game, picture);  // round to 1
            tap(game, "panbtn");
            const sv::Scene& scene = *game.runtime().scene();
            if (scene.find("clockback")->activeSelf() || !scene.find("grnlight3")->activeSelf())
                state.SkipWithError("the clock lock or the pan sequence did not take the taps");
        }
        int frames = 0;
        for (auto _ : state) {
            game.frame(now += kFrame);
            if (busy && ++frames % kFramesBetweenClockOpenings == 0) {
                state.PauseTiming();
                tap(game, "clo3", 6);  // once round the wheel: back on the code, a new timer
                state.ResumeTiming();
            }
        }
    }
    std::filesystem::remove_all(saveDir);
}
BENCHMARK(BM_HeadlessFrame)->ArgName("clockAndPan")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
