// A tap on the fridge box's board or on an ingredient of the dressing recipe (target: at
// most 5 µs), the tap alone: a portion's own timed sequence is not part of it. The board
// runs on the main scene generated from GameManager's fields, the recipe on its own scene.

#include <benchmark/benchmark.h>

#include "tests/fixtures/GameManagerScene.h"
#include "tests/fixtures/RecipeScene.h"

namespace {

using sv::testing::GameManagerWorld;
using sv::testing::RecipeWorld;

// Every play is recorded, so the runs are kept short enough to stay small in memory.
constexpr benchmark::IterationCount kTaps = 200000;

// A wrong button with the paper taken: the click, every step cleared, the log line.
void BM_FridgeBoxWrongPress(benchmark::State& state) {
    GameManagerWorld w;
    w.start();
    w.save().record("Gotpaper");
    game::GameManager& gm = w.gm();
    const sv::Handler& seven = *w.classInfo().findHandler("Push7btn");
    for (auto _ : state) seven(gm);
}
BENCHMARK(BM_FridgeBoxWrongPress)->Iterations(kTaps)->Unit(benchmark::kMicrosecond);

// The code's first L, accepted, then the reset button: two taps an iteration.
void BM_FridgeBoxStepThenReset(benchmark::State& state) {
    GameManagerWorld w;
    w.start();
    w.save().record("Gotpaper");
    game::GameManager& gm = w.gm();
    const sv::Handler& first = *w.classInfo().findHandler("PushLbtn");
    const sv::Handler& reset = *w.classInfo().findHandler("Pushfrrestbtn");
    for (auto _ : state) {
        first(gm);
        reset(gm);
    }
}
BENCHMARK(BM_FridgeBoxStepThenReset)->Iterations(kTaps)->Unit(benchmark::kMicrosecond);

// An ingredient tapped while a portion is going in: the sound, nothing added.
void BM_RecipeTapDuringAPortion(benchmark::State& state) {
    RecipeWorld w;
    w.press("AddLime");
    for (auto _ : state) w.press("AddHotsauce");
}
BENCHMARK(BM_RecipeTapDuringAPortion)->Iterations(kTaps)->Unit(benchmark::kMicrosecond);

// An ingredient tapped on the solved, full mixture: the sound and the refusal's log line.
void BM_RecipeTapOnTheFullMixture(benchmark::State& state) {
    RecipeWorld w;
    for (const char* portion : {"AddHotsauce", "AddHotsauce", "AddHotsauce", "AddCilantro", "AddLime", "AddLime"}) {
        w.press(portion);
        w.world().wait(1.1);
    }
    for (auto _ : state) w.press("AddHeart");
}
BENCHMARK(BM_RecipeTapOnTheFullMixture)->Iterations(kTaps)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
