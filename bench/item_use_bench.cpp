// A tap on a place that takes an item: the row's item test (toggle on, icon shown), then
// its effects (target: at most 5 µs). Runs on the main scene generated from GameManager's
// fields.

#include <benchmark/benchmark.h>

#include "tests/fixtures/GameManagerScene.h"

namespace {

using sv::testing::GameManagerWorld;

// Every play is recorded, so the runs are kept short enough to stay small in memory.
constexpr benchmark::IterationCount kTaps = 200000;

// The lighter on the fire's place with the ice not yet set: show, hide, sound, a flag
// already stored after the first tap, the puzzle boolean, and the test of the other one.
void BM_SetFireWithTheLighter(benchmark::State& state) {
    GameManagerWorld w;
    w.start();
    w.object("lighter_item").setActive(true);
    w.press("Lighteritem");
    game::GameManager& gm = w.gm();
    const sv::Handler& tap = *w.classInfo().findHandler("Pushsetfire");
    for (auto _ : state) tap(gm);
}
BENCHMARK(BM_SetFireWithTheLighter)->Iterations(kTaps)->Unit(benchmark::kMicrosecond);

// The ice's place tapped with the lighter selected: the item test refuses and nothing else
// happens.
void BM_SetIceRefusedWithAnotherItem(benchmark::State& state) {
    GameManagerWorld w;
    w.start();
    w.object("lighter_item").setActive(true);
    w.press("Lighteritem");
    game::GameManager& gm = w.gm();
    const sv::Handler& tap = *w.classInfo().findHandler("Pushsetice");
    for (auto _ : state) tap(gm);
}
BENCHMARK(BM_SetIceRefusedWithAnotherItem)->Iterations(kTaps)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
