// The content check over the main scene as built, which every load of it runs (target: at
// most 5 ms).

#include <benchmark/benchmark.h>

#include <memory>

#include "Scripts/ContentCheck.h"
#include "app/Game.h"
#include "tests/support/World.h"

namespace {

void BM_ContentCheckMainScene(benchmark::State& state) {
    const sv::test::TempDir saveDir;
    sv::Options options;
    options.saveDir = saveDir.path();
    options.scene = "SUNNYVILLA";
    sv::Game game(options, sv::FrontEnd::Headless);
    const std::unique_ptr<sv::Scene> scene = game.content().build("SUNNYVILLA", game.runtime());
    for (auto _ : state) benchmark::DoNotOptimize(game::contentFaults(*scene));
}
BENCHMARK(BM_ContentCheckMainScene)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
