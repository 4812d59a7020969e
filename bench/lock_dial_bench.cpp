// A tap on a lock dial: the dial handler with its dial check, the sprite change and the
// click (target: at most 5 µs). Runs on the main scene generated from GameManager's fields.

#include <benchmark/benchmark.h>

#include "tests/fixtures/GameManagerScene.h"

namespace {

using sv::testing::GameManagerWorld;

// Every play is recorded, so the runs are kept short enough to stay small in memory.
constexpr benchmark::IterationCount kTurns = 200000;

// A turn of the purple lock before its precondition is met: turn, picture, flag test.
void BM_PurpleDialTurn(benchmark::State& state) {
    GameManagerWorld w;
    w.start();
    game::GameManager& gm = w.gm();
    const sv::Handler& turn = *w.classInfo().findHandler("Pushp1");
    for (auto _ : state) turn(gm);
}
BENCHMARK(BM_PurpleDialTurn)->Iterations(kTurns)->Unit(benchmark::kMicrosecond);

// The handbag lock on its code with the napkin read: one turn in six opens it again, with
// all its effects.
void BM_HandbagDialTurnWithOpenings(benchmark::State& state) {
    GameManagerWorld w;
    w.start();
    w.save().record("Gotnapkin");
    for (const auto& [handler, turns] : {std::pair{"Pushhb1", 3}, std::pair{"Pushhb2", 5}, std::pair{"Pushhb3", 1}})
        for (int t = 0; t < turns; ++t) w.press(handler);
    game::GameManager& gm = w.gm();
    const sv::Handler& turn = *w.classInfo().findHandler("Pushhb3");
    for (auto _ : state) turn(gm);
}
BENCHMARK(BM_HandbagDialTurnWithOpenings)->Iterations(kTurns)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
