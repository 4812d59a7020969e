// A tap on a place that takes an item: the row's item test (toggle on, icon shown), then
// its effects (target: at most 5 µs). Runs on the main scene generated from GameManager's
// fields, with the lighter in the bar and selected.

#include <benchmark/benchmark.h>

#include "tests/fixtures/GameManagerScene.h"

namespace {

using sv::testing::GameManagerWorld;

// Every play is recorded, so the runs are kept short enough to stay small in memory.
constexpr benchmark::IterationCount kTaps = 200000;

void tapWithTheLighter(benchmark::State& state, const char* handler) {
    GameManagerWorld w;
    w.start();
    w.object("lighter_item").setActive(true);
    w.press("Lighteritem");
    game::GameManager& gm = w.gm();
    const sv::Handler& tap = *w.classInfo().findHandler(handler);
    for (auto _ : state) tap(gm);
}

// The fire's place with the ice not yet set: show, hide, sound, a flag already stored
// after the first tap, the puzzle boolean, and the test of the other one.
BENCHMARK_CAPTURE(tapWithTheLighter, SetFire, "Pushsetfire")->Iterations(kTaps)->Unit(benchmark::kMicrosecond);
// The ice's place: the item test refuses and nothing else happens.
BENCHMARK_CAPTURE(tapWithTheLighter, SetIceRefused, "Pushsetice")->Iterations(kTaps)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
